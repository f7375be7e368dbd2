// SPDX-License-Identifier: MIT
#include "board/u_CardSpeech.h"

#include "board/u_AccessibleFactory.h"
#include "board/u_CardButton.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

const char* const SpokenName = "spokenName";

// A push button to a screen reader, named by its spoken name; the face's fill and label are
// decoration, not children to walk.
class TCardAccessible : public QAccessibleWidget {
public:
    explicit TCardAccessible(TCardButton* Button)
        : QAccessibleWidget(Button, QAccessible::Button)
    {
    }

    QString text(QAccessible::Text Kind) const override
    {
        if (Kind == QAccessible::Name)
            return Card()->property(SpokenName).toString();
        if (Kind == QAccessible::Description)
            return Card()->toolTip();
        return QAccessibleWidget::text(Kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State State = QAccessibleWidget::state();
        State.pressed = Card()->isDown();
        return State;
    }

    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    // Pressed as a push button is, from the event loop, so that the call returns at once.
    void doAction(const QString& Name) override
    {
        if (Name == pressAction())
            Card()->animateClick();
        else
            QAccessibleWidget::doAction(Name);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    TCardButton* Card() const { return static_cast<TCardButton*>(widget()); }
};

// Installed as the program loads, before any card button is made: an object keeps the interface it
// was first given.
[[maybe_unused]] const bool Installed = (UseAccessible<TCardButton, TCardAccessible>(), true);

void Tell(TCardButton* Button, QAccessible::Event Kind)
{
    QAccessibleEvent Event(Button, Kind);
    QAccessible::updateAccessibility(&Event);
}

} // namespace

void SetCardTexts(TCardButton* Button, const QString& Face, const QString& Spoken, const QString& Explanation)
{
    const QVariant Before = Button->property(SpokenName);
    const bool Renamed = Before.toString() != Spoken;
    const bool Explained = Button->toolTip() != Explanation;
    Button->setCardText(Face);
    Button->setProperty(SpokenName, Spoken);
    if (Explained)
        Button->setToolTip(Explanation);
    // A new card's texts are no change: a reader meets the card with them.
    if (!Before.isValid())
        return;
    if (Renamed)
        Tell(Button, QAccessible::NameChanged);
    if (Explained)
        Tell(Button, QAccessible::DescriptionChanged);
}
