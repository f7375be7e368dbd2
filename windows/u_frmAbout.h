// SPDX-License-Identifier: MIT
#pragma once
// "About Quorvane": the program's name and version, what it is for, the licence it is released
// under (the LICENSE file as the program carries it), the Qt it was built with and runs on, and
// Qt's own about box behind a button.

#include <QDialog>

class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget* Parent);
};
