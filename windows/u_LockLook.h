// SPDX-License-Identifier: MIT
#pragma once
// How the purchase lock's button shows what it is in both states: a padlock above the word
// "Lock", open while the lock is off, closed while it is on (the button then sunken as well).
// Drawn from the button's size and palette, it grows with the zoom and follows a dark desktop;
// greyed with the button.

class QPushButton;

void ShowLockLook(QPushButton* Button);
