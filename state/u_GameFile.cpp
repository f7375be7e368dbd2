// SPDX-License-Identifier: MIT
#include "state/u_GameFile.h"

#include "state/u_SaveFile.h"

TGameFileRead ReadGameFile(const QString& Path)
{
    // The start's own test: a file either side calls a game is a game to the other.
    const TStateFileRead Read = InspectStateFile(Path);
    if (Read.Kind != StateFileKind::Game)
        return {std::nullopt, Read.Refusal, 0};
    return {Read.Game, QString(), Read.Players};
}

bool WriteGameFile(const QString& Path, const TSavedGame& Game)
{
    return SaveFileWhole(Path, StateText(Game));
}
