// SPDX-License-Identifier: MIT
#pragma once
// A game kept in a file of the user's choosing ("Game 2026-12-10.quorvane"): the same INI text
// and keys as the state file, so that such a file and a state file can stand in for each other.
// Opening one refuses, with a reason the user can read, whatever is plainly not a game.

#include "state/u_StateFile.h"

#include <QString>

#include <optional>

// The state file's limit: anything bigger is something else.
inline constexpr qint64 MaxGameFileSize = MaxStateFileSize;

// The file's extension, without the dot.
inline constexpr char GameFileSuffix[] = "quorvane";

struct TGameFileRead {
    std::optional<TSavedGame> Game; // none when refused
    QString Refusal;                // why it was refused, a sentence; empty when read
    int Players = 0;                // the players the file names: more than Game holds when too many
};

// The game in the file at Path, read and tested as a start reads and tests a state file
// (InspectStateFile): odd values give what a start would make of them. Refused, with the reason,
// whatever a start would call no game.
TGameFileRead ReadGameFile(const QString& Path);

// Writes Game to Path whole or not at all, as a fresh file: nothing of a file already there is
// kept. False when it could not be written; whatever stood there is then unchanged.
bool WriteGameFile(const QString& Path, const TSavedGame& Game);
