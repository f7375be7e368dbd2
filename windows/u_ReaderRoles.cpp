// SPDX-License-Identifier: MIT
#include "windows/u_ReaderRoles.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QTabBar>
#include <QWidget>
#include <QWindow>

namespace {

// An accessible name set for the tab wins; otherwise the visible text with each '&' removed, so
// "&Cards" reads as "Cards".
QString TabName(const QTabBar* Bar, int Index)
{
    const QString Name = Bar->accessibleTabName(Index);
    return Name.isEmpty() ? Bar->tabText(Index).remove(QLatin1Char('&')) : Name;
}

// One tab of a bar, by its index.
class TTabAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // The bar is held through a QPointer, so once the bar is deleted FBar reads null and the tab
    // answers every query as an invalid one.
    TTabAccessible(QTabBar* Bar, int Index)
        : FBar(Bar)
        , FIndex(Index)
    {
    }

    void* interface_cast(QAccessible::InterfaceType Type) override
    {
        // Only the action interface is offered, so a reader can press the tab; any other interface
        // type gets null.
        return Type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    // An index at or past count() belongs to a tab since removed: such a tab gives empty text,
    // state and rectangle and ignores actions.
    bool isValid() const override { return FBar && FIndex < FBar->count(); }
    // A tab is not an object of its own; parent() leads back to the bar's interface.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return FBar ? FBar->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(FBar.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text Kind) const override
    {
        if (!isValid())
            return {};
        switch (Kind) {
        case QAccessible::Name:
            return TabName(FBar, FIndex);
        case QAccessible::Description:
            return FBar->tabToolTip(FIndex);
        default:
            return {};
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State State;
        if (!isValid())
            return State;
        State.focusable = true;
        State.selectable = true;
        // Only the current tab is selected, and it has the focus only while the bar itself does.
        State.selected = FIndex == FBar->currentIndex();
        State.focused = State.selected && FBar->hasFocus();
        State.disabled = !FBar->isTabEnabled(FIndex);
        State.invisible = !FBar->isVisible() || !FBar->isTabVisible(FIndex);
        // A tab whose rectangle lies outside the bar's visible rectangle is reported offscreen.
        State.offscreen = !FBar->rect().intersects(FBar->tabRect(FIndex));
        return State;
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        // tabRect is in the bar's coordinates; the reader needs screen ones, so the top-left
        // corner is mapped to global.
        const QRect Tab = FBar->tabRect(FIndex);
        return QRect(FBar->mapToGlobal(Tab.topLeft()), Tab.size());
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& Name) override
    {
        // Pressing selects the tab, as a click would.
        if (isValid() && Name == pressAction())
            FBar->setCurrentIndex(FIndex);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QTabBar> FBar;
    int FIndex;
};

// A bar of page tabs, named after its current tab; its children are the tabs.
class TTabBarAccessible : public QAccessibleWidget {
public:
    explicit TTabBarAccessible(QTabBar* Bar)
        : QAccessibleWidget(Bar, QAccessible::PageTabList)
    {
    }

    // The tab interfaces were registered with QAccessible, which owns them; they are released by
    // id when the bar's interface goes.
    ~TTabBarAccessible() override
    {
        for (const QAccessible::Id Id : std::as_const(FTabs))
            QAccessible::deleteAccessibleInterface(Id);
    }

    int childCount() const override { return Bar()->count(); }

    // Tab interfaces are made on first request and cached by index, so a reader asking twice for
    // child 2 gets the same interface and id; the cache is mutable because child() is const.
    QAccessibleInterface* child(int Index) const override
    {
        if (Index < 0 || Index >= Bar()->count())
            return nullptr;
        const auto Known = FTabs.constFind(Index);
        if (Known != FTabs.constEnd())
            return QAccessible::accessibleInterface(*Known);
        auto* Tab = new TTabAccessible(Bar(), Index);
        FTabs.insert(Index, QAccessible::registerAccessibleInterface(Tab));
        return Tab;
    }

    int indexOfChild(const QAccessibleInterface* Child) const override
    {
        // A cached tab whose index is now past the end is not counted as a child.
        for (auto Known = FTabs.constBegin(); Known != FTabs.constEnd(); ++Known)
            if (QAccessible::accessibleInterface(Known.value()) == Child)
                return Known.key() < Bar()->count() ? Known.key() : -1;
        return -1;
    }

    QString text(QAccessible::Text Kind) const override
    {
        // The bar reads as its current tab: a bar showing "Scores" is named "Scores"; with no
        // current tab (index -1) the widget's own name is used.
        if (Kind == QAccessible::Name && Bar()->currentIndex() >= 0)
            return TabName(Bar(), Bar()->currentIndex());
        return QAccessibleWidget::text(Kind);
    }

private:
    QTabBar* Bar() const { return static_cast<QTabBar*>(widget()); }
    mutable QHash<int, QAccessible::Id> FTabs;
};

// The scoreboard is a window of its own, or a panel while the main window docks it.
class TScoreboardAccessible : public QAccessibleWidget {
public:
    explicit TScoreboardAccessible(QWidget* Scoreboard)
        : QAccessibleWidget(Scoreboard, QAccessible::Window)
    {
    }

    // The role is worked out on each query, so the scoreboard reads as a window while top-level
    // and as a pane once docked, with no new interface.
    QAccessible::Role role() const override { return widget()->isWindow() ? QAccessible::Window : QAccessible::Pane; }
};

// Class is Object's class name; returning null leaves the object to the other factories.
QAccessibleInterface* ReaderRoles(const QString& Class, QObject* Object)
{
    // The casts rely on these class names belonging only to widgets.
    if (Class == QLatin1String("TfrmMain") || Class == QLatin1String("TfrmCards"))
        return new QAccessibleWidget(static_cast<QWidget*>(Object), QAccessible::Window);
    if (Class == QLatin1String("TfrmScoreboard"))
        return new TScoreboardAccessible(static_cast<QWidget*>(Object));
    if (Class == QLatin1String("QTabBar"))
        return new TTabBarAccessible(static_cast<QTabBar*>(Object));
    return nullptr;
}

} // namespace

void UseReaderRoles()
{
    // A function-local static is initialised once, so the factory is installed on the first call
    // only; the comma operator yields true.
    static const bool Installed = (QAccessible::installFactory(ReaderRoles), true);
    Q_UNUSED(Installed);
}
