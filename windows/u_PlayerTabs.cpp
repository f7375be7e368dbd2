// SPDX-License-Identifier: MIT
#include "windows/u_PlayerTabs.h"

#include "ledger/u_TGame.h"
#include "windows/u_BoardMenu.h"
#include "windows/u_PlayerMenu.h"

#include <QEvent>
#include <QFontMetrics>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

namespace {

// The room the tab widget gives the bar, not the bar's own width, which follows the tabs.
int RoomForTabs(const QTabWidget* Tabs)
{
    const QWidget* Corner = Tabs->cornerWidget(Qt::TopRightCorner);
    return Tabs->width() - (Corner && Corner->isVisible() ? Corner->width() : 0);
}

class TPlayerTabBar : public QTabBar {
public:
    explicit TPlayerTabBar(QWidget* Parent)
        : QTabBar(Parent)
    {
        // The name Qt gives the bar it makes itself.
        setObjectName(QStringLiteral("qt_tabwidget_tabbar"));
    }

    // The width tab Index wants when it reads Text.
    int WidthFor(int Index, const QString& Text) const
    {
        const QFontMetrics Metrics = fontMetrics();
        return QTabBar::tabSizeHint(Index).width() - Metrics.size(Qt::TextShowMnemonic, tabText(Index)).width() + Metrics.size(Qt::TextShowMnemonic, Text).width();
    }

    // Tabs that read their numbers only, the players' other than the shown one, are narrow.
    void SetNumbersOnly(bool NumbersOnly)
    {
        if (FNumbersOnly == NumbersOnly)
            return;
        FNumbersOnly = NumbersOnly;
        // Lays the tabs out again, which no text change may do where the players have no names.
        setElideMode(elideMode());
    }

protected:
    // A number beside a swatch needs less space about it than a name does: a narrow tab leaves
    // room for one more player's before the bar must scroll.
    QSize tabSizeHint(int Index) const override
    {
        QSize Hint = QTabBar::tabSizeHint(Index);
        if (FNumbersOnly && Index != currentIndex()) {
            QStyleOptionTab Option;
            initStyleOption(&Option, Index);
            Hint.rwidth() -= style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &Option, this) / 2;
        }
        return Hint;
    }

    // The bar gives up width down to each tab's least. The shown tab's least is its whole text,
    // as far as the tab widget has room: where even the numbers of the others do not fit beside
    // it, they scroll, and the shown tab stays in sight. Setting another tab current lays the bar
    // out again, as that tab is then narrower than it wants.
    QSize minimumTabSizeHint(int Index) const override
    {
        QSize Least = QTabBar::minimumTabSizeHint(Index);
        if (Index != currentIndex())
            return Least;
        const auto* Tabs = qobject_cast<const QTabWidget*>(parentWidget());
        const int Room = Tabs ? RoomForTabs(Tabs) : width();
        Least.setWidth(std::clamp(Room, Least.width(), std::max(Least.width(), tabSizeHint(Index).width())));
        return Least;
    }

private:
    bool FNumbersOnly = false;
};

class TPlayerTabWidget : public QTabWidget {
public:
    explicit TPlayerTabWidget(QWidget* Parent)
        : QTabWidget(Parent)
    {
        setTabBar(new TPlayerTabBar(this));
    }
};

} // namespace

QTabWidget* MakePlayerTabWidget(QWidget* Parent)
{
    return new TPlayerTabWidget(Parent);
}

TPlayerTabs::TPlayerTabs(QTabWidget* Tabs, TGame& Game)
    : QObject(Tabs)
    , FTabs(Tabs)
    , FBar(Tabs->tabBar())
    , FGame(Game)
{
    FBar->installEventFilter(this);
    FTabs->installEventFilter(this);
    connect(FBar, &QTabBar::currentChanged, this, &TPlayerTabs::Fit);
    // The window's palette gives the edge: the style sheet of the tab bar keeps a change of it
    // from reaching the tab widget.
    Tabs->window()->installEventFilter(this);
    // Names make tabs wide: the other players' tabs show numbers only (Fit), and names cut
    // short only where even the numbers have no room.
    Tabs->setElideMode(Qt::ElideRight);
}

void TPlayerTabs::Show()
{
    const QColor Edge = FTabs->window()->palette().color(QPalette::WindowText);
    for (int i = 0; i < FBar->count(); ++i) {
        const TPlayer* Player = FGame.PlayerAt(i);
        if (!Player)
            break;
        const QString Number = QString::number(Player->Player());
        const QString Name = Player->Name();
        const QString Spoken = QStringLiteral("Player ") + Number + (Name.isEmpty() ? QString() : QStringLiteral(", ") + Name);
        if (FBar->accessibleTabName(i) != Spoken)
            FBar->setAccessibleTabName(i, Spoken);
        // The swatch is made again only when the colour changed.
        const int Colour = int(Player->Colour());
        if (FBar->tabData(i).toInt() != Colour) {
            FBar->setTabIcon(i, ColourSwatch(Player->Colour(), Edge));
            FBar->setTabData(i, Colour);
        }
        // The whole name, which a narrow tab cuts short, and the colour in words.
        QString Tip = Name.isEmpty() ? QString() : Spoken;
        if (Player->Colour() != TableColour::None)
            Tip = Spoken + QStringLiteral(", ") + TableColourWord(Player->Colour());
        if (FBar->tabToolTip(i) != Tip)
            FBar->setTabToolTip(i, Tip);
    }
    // Most changes of the game (a card clicked) leave every tab's text as it was: nothing to fit.
    QStringList Whole;
    for (int i = 0; i < FBar->count(); ++i)
        Whole << WholeText(i);
    if (Whole != FWhole) {
        FWhole = std::move(Whole);
        Fit();
    }
}

QString TPlayerTabs::WholeText(int Index) const
{
    const TPlayer* Player = FGame.PlayerAt(Index);
    if (!Player)
        return FBar->tabText(Index);
    const QString Number = QString::number(Player->Player());
    // An ampersand in a name is shown, not taken for a shortcut mark.
    return Player->Name().isEmpty() ? Number : Number + QLatin1Char(' ') + QString(Player->Name()).replace(QLatin1Char('&'), QLatin1String("&&"));
}

void TPlayerTabs::Fit()
{
    auto* Bar = dynamic_cast<TPlayerTabBar*>(FBar);
    const QStringList& Whole = FWhole;
    if (Whole.size() != FBar->count())
        return;
    int Wanted = 0;
    for (int i = 0; i < FBar->count(); ++i)
        Wanted += Bar ? Bar->WidthFor(i, Whole[i]) : 0;
    // Without room for every whole name, the other players' tabs give up their names, and only
    // their names: a number cut to "1…" tells the table nothing.
    const bool NumbersOnly = Wanted > RoomForTabs(FTabs);
    if (Bar)
        Bar->SetNumbersOnly(NumbersOnly);
    for (int i = 0; i < FBar->count(); ++i) {
        const TPlayer* Player = FGame.PlayerAt(i);
        const QString Text = NumbersOnly && i != FBar->currentIndex() && Player ? QString::number(Player->Player()) : Whole[i];
        if (FBar->tabText(i) != Text)
            FBar->setTabText(i, Text);
    }
}

// The window's events arrive here too, also while it is being destroyed: the tab widget is only
// touched for the one event that concerns it.
bool TPlayerTabs::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == FTabs) {
        if (Event->type() == QEvent::Resize)
            Fit();
        return false;
    }
    if (Watched == FBar && Event->type() == QEvent::FontChange)
        Fit();
    if (Watched != FBar) {
        if (Event->type() == QEvent::PaletteChange) {
            // Qt takes the tab widget for styled by a sheet once its bar has one, and hands a
            // new palette of the window down to no widget it takes so: the pages with their
            // greyed cards, the tabs and the bar's arrows would keep the palette of the start.
            const QPalette Palette = FTabs->window()->palette();
            FTabs->setPalette(Palette);
            for (QWidget* Styled : FTabs->findChildren<QWidget*>())
                if (Styled->testAttribute(Qt::WA_StyleSheet))
                    Styled->setPalette(Palette);
            // The swatches' edges follow a light or dark palette: every swatch is made again.
            for (int i = 0; i < FBar->count(); ++i)
                FBar->setTabData(i, QVariant());
            Show();
        }
        return false;
    }
    // The keyboard opens the menu of the tab shown, below it; the mouse that of the tab clicked.
    QPoint Pointer;
    const MenuAsked Asked = MenuRequest(*Event, &Pointer);
    if (Asked == MenuAsked::Nothing)
        return false;
    const int Index = Asked == MenuAsked::ForPointer ? FBar->tabAt(Pointer) : FBar->currentIndex();
    if (Index < 0)
        return false;
    PopupPlayerMenu(FBar, FGame, Index, FBar->mapToGlobal(Asked == MenuAsked::ForPointer ? Pointer : FBar->tabRect(Index).bottomLeft()));
    return true;
}
