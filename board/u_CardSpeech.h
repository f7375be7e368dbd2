// SPDX-License-Identifier: MIT
#pragma once
// What a screen reader hears of a card button: a spoken name of its own ("Mysticism, 35,
// available"), read as a button's name though the face shows other text, its explanation (the
// tooltip), and the face's decorations left out. A reader meets a new card with its first texts,
// so only a later change of the name or the explanation is told, once each.

#include <QString>

class TCardButton;

// Sets the face's text, the spoken name and the explanation.
void SetCardTexts(TCardButton* Button, const QString& Face, const QString& Spoken, const QString& Explanation);
