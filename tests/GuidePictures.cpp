// SPDX-License-Identifier: MIT
// Takes the user guide's pictures of the windows as the program now draws them, in a temporary
// home, on a game of four named players:
//   QT_QPA_PLATFORM=offscreen:configfile=tests/screens/1920x1080.json build-dev/tests/guide_pictures docs
// writes main-window.png, find-card.png, credit-editor.png, card-information.png, scoreboard.png
// and, with a fifth player, cards-and-players.png and full-screen.png (the window full screen,
// the scoreboard a panel in it) there.

#include "Fixture.h"

#include "state/u_StateFile.h"
#include "windows/u_GrowingWindow.h"

#include <QAction>
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QLineEdit>
#include <QDir>
#include <QPainter>
#include <QTableView>
#include <QTest>

namespace {

void Save(QWidget* Window, const QString& Path)
{
    QApplication::processEvents();
    if (!Window->grab().save(Path))
        qFatal("cannot write %s", qPrintable(Path));
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication Application(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    if (argc != 2)
        qFatal("usage: guide_pictures FOLDER");
    const QDir Folder(QString::fromLocal8Bit(argv[1]));
    TestHome Home;
    UseDocumentsFolder(Home.Documents());
    Windows App;
    TfrmMain& Main = App.Main;
    TGame& Game = Main.Game();
    const QStringList Names{QStringLiteral("Anna"), QStringLiteral("Björn"), QStringLiteral("Chidi"), QStringLiteral("Dana")};
    const TableColour Colours[] = {TableColour::Red, TableColour::SkyBlue, TableColour::Orange, TableColour::Teal};
    // Each player owns three cards; the last has two more in the basket and a treasury of 170.
    for (int k = 0; k < Names.size(); ++k) {
        if (k > 0)
            Game.AddPlayer();
        Game.RenamePlayer(k, Names[k]);
        Game.SetColour(k, Colours[k]);
        for (const int Card : {3, 17 + k, 30 + k})
            CardOf(&Main, k + 1, Card)->click();
        Game.Confirm();
    }
    Game.SetTreasury(170);
    CardOf(&Main, 4, 9)->click();
    CardOf(&Main, 4, 12)->click();
    Save(&Main, Folder.filePath(QStringLiteral("main-window.png")));

    // The find field with its list of names, which is a window of its own.
    Main.findChild<QAction*>(QStringLiteral("actFindCard"))->trigger();
    auto* Field = Main.findChild<QLineEdit*>(QStringLiteral("edtFindCard"));
    QTest::keyClicks(Field, QStringLiteral("mon"));
    QApplication::processEvents();
    QWidget* List = Field->completer()->popup();
    QPixmap Found = Main.grab();
    QPainter OnFound(&Found);
    OnFound.drawPixmap(List->mapToGlobal(QPoint()) - Main.mapToGlobal(QPoint()), List->grab());
    OnFound.end();
    if (!Found.save(Folder.filePath(QStringLiteral("find-card.png"))))
        qFatal("cannot write the find field's picture");
    QTest::keyClick(List, Qt::Key_Escape);
    QTest::keyClick(Field, Qt::Key_Escape);

    App.Bonus.Setup(Main.CurrentPlayer());
    App.Bonus.show();
    Save(&App.Bonus, Folder.filePath(QStringLiteral("credit-editor.png")));
    App.Bonus.hide();
    App.Info.Setup(9);
    App.Info.ShowOwners(Main.CardOwners(9));
    App.Info.show();
    Save(&App.Info, Folder.filePath(QStringLiteral("card-information.png")));
    App.Info.hide();

    // The scoreboard beside the main window, as the table sees them.
    Main.findChild<QAction*>(QStringLiteral("actScoreboard"))->trigger();
    QWidget* Board = Main.findChild<QWidget*>(QStringLiteral("frmScoreboard"));
    QApplication::processEvents();
    const QPixmap Left = Main.grab();
    const QPixmap Right = Board->grab();
    QPixmap Both(Left.width() + Right.width(), std::max(Left.height(), Right.height()));
    Both.fill(Qt::black);
    QPainter Painter(&Both);
    Painter.drawPixmap(0, 0, Left);
    Painter.drawPixmap(Left.width(), 0, Right);
    Painter.end();
    if (!Both.save(Folder.filePath(QStringLiteral("scoreboard.png"))))
        qFatal("cannot write the scoreboard's picture");

    // A table of five on a full screen.
    Game.AddPlayer();
    Game.RenamePlayer(4, QStringLiteral("Esperanza"));
    Game.SetColour(4, TableColour::Pink);

    // The cards by the five players, sorted by Dana's prices.
    Main.findChild<QAction*>(QStringLiteral("actCardsTable"))->trigger();
    auto* Cards = Main.findChild<QWidget*>(QStringLiteral("frmCards"));
    Cards->findChild<QTableView*>(QStringLiteral("tblCards"))->sortByColumn(4, Qt::AscendingOrder);
    Save(Cards, Folder.filePath(QStringLiteral("cards-and-players.png")));
    Cards->close();

    Main.findChild<QAction*>(QStringLiteral("actFullScreen"))->trigger();
    QApplication::processEvents();
    Main.findChild<TGrowingWindow*>()->Flush();
    Save(&Main, Folder.filePath(QStringLiteral("full-screen.png")));
    return 0;
}
