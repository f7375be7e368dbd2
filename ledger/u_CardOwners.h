// SPDX-License-Identifier: MIT
#pragma once
// Who has a card, for the table's question "who already owns Monarchy?": "Owned by 1 Anna,
// 3 Dmitri", then "in the basket of 2 Björn" where a player means to buy it ("Owned by no player;
// in the basket of …" where nobody owns it); empty where nobody has it either way.

#include <QString>

#include <memory>
#include <vector>

class TPlayer;

QString CardOwnersText(const std::vector<std::unique_ptr<TPlayer>>& Players, int Card);
