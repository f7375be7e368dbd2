// SPDX-License-Identifier: MIT
#include "board/u_TypeAhead.h"

TTypeAhead::TTypeAhead(int Pause)
    : FPause(Pause)
{
}

QString TTypeAhead::Type(const QString& Text, qint64 Now)
{
    if (FTyped.isEmpty() || Now - FLast > FPause || Now < FLast)
        FTyped.clear();
    FLast = Now;
    FTyped += Text;
    // "LL" looks for the next name starting with L, not for one starting with "LL".
    return StepsOn() ? FTyped.left(1) : FTyped;
}

bool TTypeAhead::StepsOn() const
{
    return !FTyped.isEmpty() && FTyped.count(FTyped.front()) == FTyped.size();
}
