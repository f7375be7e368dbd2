// SPDX-License-Identifier: MIT
#include "board/u_Board.h"

#include "board/u_AccessibleFactory.h"
#include "board/u_CardButton.h"
#include "board/u_GreyedStop.h"
#include "catalogue/u_Function.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QScrollArea>

#include <algorithm>

namespace {

// What a screen reader walks: the board's cards in screen order rather than in the order they
// were made.
class TBoardAccessible : public QAccessibleWidget {
public:
    explicit TBoardAccessible(TBoard* Board)
        : QAccessibleWidget(Board, QAccessible::Pane)
    {
    }

    // The order is worked out anew on every call, so the count follows cards that have moved since
    // the last question.
    int childCount() const override { return Order().size(); }

    QAccessibleInterface* child(int Index) const override
    {
        const QList<QWidget*> Cards = Order();
        // An index outside the current order gives nullptr rather than a card.
        return Index >= 0 && Index < Cards.size() ? QAccessible::queryAccessibleInterface(Cards[Index]) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* Child) const override
    {
        // Gives -1 for a null interface and for any object that is not in the current reading
        // order.
        return Child ? Order().indexOf(qobject_cast<QWidget*>(Child->object())) : -1;
    }

private:
    // The board's reading order, so the greyed cards' stop is counted among the children while it
    // shows.
    QList<QWidget*> Order() const { return static_cast<TBoard*>(widget())->ReadingOrder(); }
};

// The available column is the one at the board's left edge.
bool Available(const QWidget* Card)
{
    // Tells the columns apart by position alone: a card counts as available only while its x is
    // exactly 0.
    return Card->x() == 0;
}

QScrollArea* BoxOf(QWidget* Board)
{
    // Walks up the parents to the nearest enclosing scroll area; nullptr when the board sits in
    // none.
    for (QWidget* Up = Board->parentWidget(); Up; Up = Up->parentWidget())
        if (auto* Box = qobject_cast<QScrollArea*>(Up))
            return Box;
    return nullptr;
}

QString NameOf(const QWidget* Card)
{
    const auto* Button = qobject_cast<const TCardButton*>(Card);
    // Widgets that are not card buttons get an empty name, which no typed word can start.
    return Button ? CardName(Button->Tag()) : QString();
}

} // namespace

TBoard::TBoard(QWidget* Parent)
    : QWidget(Parent)
    , FTyped(QApplication::keyboardInputInterval())
{
    UseAccessible<TBoard, TBoardAccessible>();
    FGreyedStop = new TGreyedStop(this);
    QElapsedTimer Clock;
    Clock.start();
    // The clock is copied into the lambda, so FNow gives milliseconds since the board was made
    // until UseClock replaces it.
    FNow = [Clock] { return Clock.elapsed(); };
}

QList<QWidget*> TBoard::ScreenOrder() const
{
    // The cards only: marks drawn over the board are no cards.
    const QList<QAbstractButton*> Buttons = findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly);
    QList<QWidget*> Cards(Buttons.begin(), Buttons.end());
    std::sort(Cards.begin(), Cards.end(), [](const QWidget* A, const QWidget* B) {
        // Column by column, then top to bottom: cards at (0,40), (120,0) and (0,0) come out as
        // (0,0), (0,40), (120,0).
        return A->x() != B->x() ? A->x() < B->x() : A->y() < B->y();
    });
    return Cards;
}

QList<QWidget*> TBoard::ReadingOrder() const
{
    QList<QWidget*> Order = ScreenOrder();
    if (FGreyedStop->isVisibleTo(this)) {
        // The stop goes before the first card outside the available column, or at the end when
        // every card is in it.
        const auto After = std::find_if_not(Order.begin(), Order.end(), Available);
        Order.insert(After - Order.begin(), FGreyedStop);
    }
    return Order;
}

void TBoard::FollowScreenOrder()
{
    QList<QWidget*> Order = ScreenOrder();
    // The tab chain is rebuilt only when the order has changed since the last call.
    if (Order != FFocusOrder) {
        for (qsizetype i = 1; i < Order.size(); ++i)
            setTabOrder(Order[i - 1], Order[i]);
        FFocusOrder = std::move(Order);
    }
    // Dearer cards stand lower, so the greyed ones end the column.
    QWidget* Last = nullptr;
    QList<QWidget*> Greyed;
    // Stops at the first card of another column; Last stays nullptr when there is no available
    // column.
    for (QWidget* Card : std::as_const(FFocusOrder)) {
        if (!Available(Card))
            break;
        Last = Card;
        if (!Card->isEnabled())
            Greyed << Card;
    }
    FGreyedStop->Follow(Last, Greyed);
}

QWidget* TBoard::FocusedCard() const
{
    QWidget* Focused = focusWidget();
    // While the stop has the focus, the greyed card it stands on counts as focused.
    if (Focused == FGreyedStop)
        return FGreyedStop->Card();
    // Only the board's own children count; focus anywhere else gives nullptr.
    return Focused && Focused->parentWidget() == this ? Focused : nullptr;
}

void TBoard::FocusCard(QWidget* Card)
{
    // A disabled card cannot take the focus, so the stop stands on it, and the scroll is left to
    // the stop.
    if (!Card->isEnabled()) {
        FGreyedStop->FocusOn(Card);
        return;
    }
    // As Tab moves it: the card's tooltip follows the focus.
    Card->setFocus(Qt::TabFocusReason);
    if (QScrollArea* Box = BoxOf(this))
        Box->ensureWidgetVisible(Card, 0, 0);
}

bool TBoard::FindCard(const QString& Word, bool StepOn)
{
    const QList<QWidget*> Cards = ScreenOrder();
    // With no focused card, indexOf gives -1 and the search starts at 0; the modulo wraps, so with
    // 51 cards, focus on the last and StepOn, the first card is tried first.
    const qsizetype From = std::max<qsizetype>(Cards.indexOf(FocusedCard()), 0) + (StepOn ? 1 : 0);
    for (qsizetype i = 0; i < Cards.size(); ++i) {
        QWidget* Card = Cards[(From + i) % Cards.size()];
        if (NameOf(Card).startsWith(Word, Qt::CaseInsensitive)) {
            FocusCard(Card);
            return true;
        }
    }
    return false;
}

void TBoard::FocusCardOf(int Id)
{
    for (QWidget* Card : ScreenOrder())
        if (const auto* Button = qobject_cast<const TCardButton*>(Card); Button && Button->Tag() == Id) {
            FocusCard(Card);
            return;
        }
}

QWidget* TBoard::PageFrom(QWidget* Card, int Step) const
{
    const QScrollArea* Box = BoxOf(const_cast<TBoard*>(this));
    const int Page = Box ? Box->viewport()->height() : height();
    // A page less one card, but at least one card: with a 600-pixel viewport and 50-pixel cards,
    // Page Down from y 100 aims at y 650.
    const int Target = Card->y() + Step * std::max(Page - Card->height(), Card->height());
    // The card of the column nearest a page away, or the column's end where it is nearer.
    QWidget* Best = Card;
    for (QWidget* Other : ScreenOrder()) {
        // Only cards of the same column that lie in the direction of Step are candidates.
        if (Other->x() != Card->x() || (Other->y() - Card->y()) * Step <= 0)
            continue;
        // If no card lies beyond, Best stays Card and the focus does not move.
        if (Best == Card || std::abs(Other->y() - Target) < std::abs(Best->y() - Target))
            Best = Other;
    }
    return Best;
}

void TBoard::keyPressEvent(QKeyEvent* Event)
{
    QWidget* Card = FocusedCard();
    // The keypad flag is dropped so that keypad Home, End and digits act as the main keys do.
    const Qt::KeyboardModifiers Modifiers = Event->modifiers() & ~Qt::KeypadModifier;
    // Any modifier but Shift, or no focused card, leaves the key to QWidget.
    if (!Card || (Modifiers & ~Qt::ShiftModifier)) {
        QWidget::keyPressEvent(Event);
        return;
    }
    const int Key = Event->key();
    if (Modifiers == Qt::NoModifier && (Key == Qt::Key_Home || Key == Qt::Key_End)) {
        QList<QWidget*> Column = ScreenOrder();
        Column.removeIf([Card](const QWidget* Other) { return Other->x() != Card->x(); });
        FocusCard(Key == Qt::Key_Home ? Column.front() : Column.back());
        return;
    }
    if (Modifiers == Qt::NoModifier && (Key == Qt::Key_PageUp || Key == Qt::Key_PageDown)) {
        FocusCard(PageFrom(Card, Key == Qt::Key_PageUp ? -1 : 1));
        return;
    }
    const QString Text = Event->text();
    if (Text.size() == 1 && Text.front().isLetterOrNumber()) {
        // FTyped builds the word from this key and the time, and StepsOn decides whether the
        // search starts past the focused card.
        const QString Word = FTyped.Type(Text, FNow());
        if (!FindCard(Word, FTyped.StepsOn()))
            QApplication::beep();
        return;
    }
    // Every other key goes to QWidget's own handling.
    QWidget::keyPressEvent(Event);
}
