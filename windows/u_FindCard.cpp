// SPDX-License-Identifier: MIT
#include "windows/u_FindCard.h"

#include "board/u_Board.h"
#include "catalogue/u_Const.h"
#include "catalogue/u_Function.h"
#include "windows/u_WindowFrame.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollArea>
#include <QStringListModel>
#include <QTabWidget>

// Parented to Window, so it lives as long as the window does. The field is a child of Tabs, so
// Open places it in Tabs' coordinates.
TFindCard::TFindCard(QWidget* Window, QTabWidget* Tabs)
    : QObject(Window)
    , FTabs(Tabs)
{
    actFind = AddWindowAction(Window, "actFindCard", QStringLiteral("Find a card…"), {QKeySequence(Qt::CTRL | Qt::Key_F)});
    connect(actFind, &QAction::triggered, this, &TFindCard::Open);

    edtFind = new QLineEdit(Tabs);
    edtFind->setObjectName(QStringLiteral("edtFindCard"));
    edtFind->setPlaceholderText(QStringLiteral("Find a card"));
    edtFind->setAccessibleName(QStringLiteral("Find a card"));
    edtFind->setClearButtonEnabled(true);
    // Stays hidden until Open shows it over the current page.
    edtFind->hide();
    QStringList Names;
    // Names are read once, in Id order from 1 to CardCount. The completer offers them as they
    // stood when the window was made.
    for (int Id = 1; Id <= CardCount; ++Id)
        Names << CardName(Id);
    auto* Completer = new QCompleter(new QStringListModel(Names, edtFind), edtFind);
    Completer->setCaseSensitivity(Qt::CaseInsensitive);
    // A match anywhere in a name counts, the same rule as CardFor's second pass.
    Completer->setFilterMode(Qt::MatchContains);
    Completer->setCompletionMode(QCompleter::PopupCompletion);
    edtFind->setCompleter(Completer);
    // A name chosen in the list goes at once; Enter goes with what the field holds.
    connect(Completer, qOverload<const QString&>(&QCompleter::activated), this, &TFindCard::Go);
    // Enter goes through CardFor, so text that is only part of a name still finds a card.
    connect(edtFind, &QLineEdit::returnPressed, this, [this] { Go(edtFind->text()); });
    // Lets eventFilter see Esc and the loss of focus before the field handles them.
    edtFind->installEventFilter(this);
}

void TFindCard::Open()
{
    // Over the page's summary bars, as wide as the page.
    const QWidget* Page = FTabs->currentWidget();
    // With no page shown there is nothing to lay the field over, so Ctrl+F does nothing.
    if (!Page)
        return;
    // Page's top-left corner is mapped into Tabs, the field's parent. The field then spans the
    // page's width at its own natural height.
    const QRect Where(Page->mapTo(FTabs, QPoint()), QSize(Page->width(), edtFind->sizeHint().height()));
    edtFind->setGeometry(Where);
    // Recorded only when the field was hidden. A second Ctrl+F while it is open would otherwise
    // record the field itself as where Esc goes back to.
    if (edtFind->isHidden())
        FBefore = QApplication::focusWidget();
    edtFind->clear();
    edtFind->show();
    edtFind->raise();
    edtFind->setFocus(Qt::ShortcutFocusReason);
}

int TFindCard::CardFor(const QString& Text)
{
    // Text that is empty or only spaces gives 0, and Go beeps.
    const QString Wanted = Text.trimmed();
    if (Wanted.isEmpty())
        return 0;
    // Exact names are tried first. If card 7 is named just what was typed and card 3's name merely
    // contains it, the result is 7, not 3.
    for (int Id = 1; Id <= CardCount; ++Id)
        if (CardName(Id).compare(Wanted, Qt::CaseInsensitive) == 0)
            return Id;
    // Otherwise the lowest Id whose name contains the text wins.
    for (int Id = 1; Id <= CardCount; ++Id)
        if (CardName(Id).contains(Wanted, Qt::CaseInsensitive))
            return Id;
    return 0;
}

void TFindCard::Go(const QString& Text)
{
    const int Id = CardFor(Text);
    // The field stays open with its text, so the player can correct it.
    if (!Id) {
        QApplication::beep();
        return;
    }
    // The field is put away first, so that it no longer covers the card the board brings into
    // sight.
    Close();
    // The board is reached through the page's scroll area. A page without one, or holding no
    // TBoard, gets no card focus after the field closes.
    if (const QWidget* Page = FTabs->currentWidget())
        if (const auto* Box = Page->findChild<QScrollArea*>())
            if (auto* Board = qobject_cast<TBoard*>(Box->widget()))
                Board->FocusCardOf(Id);
}

void TFindCard::Close()
{
    // The completer's list is a separate popup, put away here together with the field.
    if (edtFind->completer()->popup()->isVisible())
        edtFind->completer()->popup()->hide();
    edtFind->hide();
}

bool TFindCard::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == edtFind) {
        // Esc is consumed, so it does not reach the window. The QPointer is null if the earlier
        // widget has since been destroyed.
        if (Event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(Event)->key() == Qt::Key_Escape) {
            Close();
            if (FBefore)
                FBefore->setFocus(Qt::OtherFocusReason);
            return true;
        }
        // Put away once the focus goes anywhere but the field's own list.
        if (Event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(Event)->reason() != Qt::PopupFocusReason)
            Close();
    }
    // Every other event goes on to the field as usual.
    return false;
}
