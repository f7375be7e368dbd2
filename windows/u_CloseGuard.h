// SPDX-License-Identifier: MIT
#pragma once
// A game that neither the state file nor the recovery copy could take is not dropped in silence at
// Close: the user is asked to save a copy elsewhere, to try again, or to close and lose the changes
// since the game was last saved. A close the system asked for (a signal, the session ending)
// cannot wait for an answer: it keeps trying the files for a moment, then ends.

#include <functional>

class QWidget;
class TGameStore;
struct TSavedGame;

// Closes the store with Game for Window's close. True when the window may close; false when the
// user chose to go on. SaveCopy asks for a file and writes the game there, true once written.
bool CloseGameStore(QWidget* Window, TGameStore& Store, const TSavedGame& Game, const std::function<bool()>& SaveCopy);
