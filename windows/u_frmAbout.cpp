// SPDX-License-Identifier: MIT
#include "windows/u_frmAbout.h"

#include "windows/u_WindowFrame.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Reads the licence from the program's resources; when it cannot be opened, the text is empty and
// the dialog still shows, with an empty licence box.
QString LicenceText()
{
    QFile Licence(QStringLiteral(":/LICENSE"));
    return Licence.open(QIODevice::ReadOnly) ? QString::fromUtf8(Licence.readAll()) : QString();
}

// A wrapping label whose text can be selected with the mouse, put at the bottom of Layout; it is
// returned so that the caller can change its font.
QLabel* AddLabel(QWidget* Parent, QVBoxLayout* Layout, const char* Name, const QString& Text)
{
    auto* Label = new QLabel(Text, Parent);
    Label->setObjectName(QLatin1String(Name));
    Label->setWordWrap(true);
    Label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Layout->addWidget(Label);
    return Label;
}

} // namespace

TfrmAbout::TfrmAbout(QWidget* Parent)
    : QDialog(Parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Quorvane"));
    auto* Layout = new QVBoxLayout(this);
    QLabel* Name = AddLabel(this, Layout, "labVersion", QStringLiteral("Quorvane ") + FileVersionText());
    QFont Larger = Name->font();
    // The heading's font is 1.4 times the label's point size, bold: 9 pt becomes 12.6 pt.
    Larger.setPointSizeF(Larger.pointSizeF() * 1.4);
    Larger.setBold(true);
    Name->setFont(Larger);
    AddLabel(this, Layout, "labPurpose",
             QStringLiteral("A desktop companion for a civilization-building board game: it prices the 51 advance cards for "
                            "every player at the table."));
    AddLabel(this, Layout, "labLicence", QStringLiteral("Released under the MIT licence:"));
    auto* Licence = new QPlainTextEdit(LicenceText(), this);
    Licence->setObjectName(QStringLiteral("memLicence"));
    Licence->setAccessibleName(QStringLiteral("Licence"));
    Licence->setReadOnly(true);
    // The box is at least 84 widths of "x" wide and ten lines high in its own font; at 7 px an "x"
    // and 16 px a line, that is 588 by 160 px.
    Licence->setMinimumSize(Licence->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 84, Licence->fontMetrics().lineSpacing() * 10);
    // Stretch 1: the licence box takes any height the dialog gains.
    Layout->addWidget(Licence, 1);
    AddLabel(this, Layout, "labQt",
             QStringLiteral("Built with Qt ") + QStringLiteral(QT_VERSION_STR) + QStringLiteral(", running on Qt ") +
                 QString::fromLatin1(qVersion()) + QLatin1Char('.'));

    auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* AboutQt = Buttons->addButton(QStringLiteral("About Qt"), QDialogButtonBox::ActionRole);
    AboutQt->setObjectName(QStringLiteral("btnAboutQt"));
    Buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("btnClose"));
    connect(AboutQt, &QPushButton::clicked, this, [this] { QApplication::aboutQt(); });
    // Close has the reject role, so it ends the dialog through reject; About Qt, an action role
    // button, leaves it open.
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    Layout->addWidget(Buttons);
    // Close is the default button, so Enter closes the dialog.
    Buttons->button(QDialogButtonBox::Close)->setDefault(true);
}
