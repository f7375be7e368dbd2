// SPDX-License-Identifier: MIT
#pragma once
// What the user has typed to find a card by its name, as list views have it: letters typed in
// quick succession make one word ("Li" finds Literacy), a pause starts a new one, and the same
// letter typed again and again steps through the names that start with it.

#include <QString>

class TTypeAhead {
public:
    // The pause, in milliseconds, after which typing starts a new word.
    explicit TTypeAhead(int Pause);

    // Takes the text of one key pressed at Now (milliseconds, of any steady clock) and gives the
    // word to look for.
    QString Type(const QString& Text, qint64 Now);
    // Whether the word steps on from the card found last (one letter, or one letter repeated)
    // rather than keeping that card while it still matches.
    bool StepsOn() const;

private:
    int FPause;
    QString FTyped;
    qint64 FLast = 0;
};
