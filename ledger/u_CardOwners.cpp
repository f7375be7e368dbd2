// SPDX-License-Identifier: MIT
#include "ledger/u_CardOwners.h"

#include "ledger/u_TPlayer.h"
#include "ledger/u_TableSeat.h"

#include <QStringList>

QString CardOwnersText(const std::vector<std::unique_ptr<TPlayer>>& Players, int Card)
{
    // Each player who has the card goes to Owners or Buyers, in the order of Players; players for
    // whom the card is Available are skipped.
    QStringList Owners, Buyers;
    for (const auto& Player : Players) {
        const CardState State = Player->Card_state(Card);
        if (State == CardState::Available)
            continue;
        (State == CardState::Owned ? Owners : Buyers) << PlayerCalled(Player->Player(), Player->Name(), true);
    }
    // Where nobody owns or selects the card, the text is empty rather than "Owned by no player".
    if (Owners.isEmpty() && Buyers.isEmpty())
        return QString();
    // With buyers only, this gives "Owned by no player", which the basket part then follows.
    QString Text = Owners.isEmpty() ? QStringLiteral("Owned by no player") : QStringLiteral("Owned by ") + Owners.join(QStringLiteral(", "));
    if (!Buyers.isEmpty())
        Text += QStringLiteral("; in the basket of ") + Buyers.join(QStringLiteral(", "));
    return Text;
}
