// SPDX-License-Identifier: MIT
// The command line as the program reads it before anything else: what each form asks for, the
// folder and the file it names, and what it prints and returns for help, the version and a
// mistake.

#include "windows/u_CommandLine.h"

#include <QDir>
#include <QTemporaryFile>
#include <QTest>

#include <cstdio>

// Registers Kind with the meta-type system, so it can serve as a QTest column type and be read
// with QFETCH.
Q_DECLARE_METATYPE(TCommandLine::Kind)

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void argumentsAskFor_data();
    void argumentsAskFor();
    void answerPrintsWhereItBelongs_data();
    void answerPrintsWhereItBelongs();
    void toolkitOptionsAreRecognised_data();
    void toolkitOptionsAreRecognised();
};

// Rows hold only what follows the program name. The documents folder is kept as given, even a
// relative one, while a file is made absolute against the current directory: "../g.quorvane"
// becomes cleanPath(Here + "/../g.quorvane"). A mistake gives no folder and no file, only its
// exact message.
void TestCommandLine::argumentsAskFor_data()
{
    using Kind = TCommandLine::Kind;
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("documents");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("mistake");
    const QString Here = QDir::currentPath();
    QTest::newRow("nothing") << QStringList{} << Kind::Run << "" << "" << "";
    QTest::newRow("--help") << QStringList{"--help"} << Kind::Help << "" << "" << "";
    // Asking for help outweighs the options and the file given alongside it, so neither the folder
    // nor the file is reported.
    QTest::newRow("-h among others") << QStringList{"--documents", "/d", "-h", "a.quorvane"} << Kind::Help << "" << "" << "";
    QTest::newRow("--version") << QStringList{"--version"} << Kind::Version << "" << "" << "";
    QTest::newRow("-v") << QStringList{"-v"} << Kind::Version << "" << "" << "";
    QTest::newRow("--documents FOLDER") << QStringList{"--documents", "/games"} << Kind::Run << "/games" << "" << "";
    QTest::newRow("--documents=FOLDER") << QStringList{"--documents=/games"} << Kind::Run << "/games" << "" << "";
    // A later --documents is ignored once an earlier one has set the folder.
    QTest::newRow("the first folder counts") << QStringList{"--documents=/a", "--documents", "/b"} << Kind::Run << "/a" << "" << "";
    QTest::newRow("an empty folder is none") << QStringList{"--documents="} << Kind::Run << "" << "" << "";
    QTest::newRow("a relative folder, as given") << QStringList{"--documents", "stick"} << Kind::Run << "stick" << "" << "";
    // The option only matches as a whole word, and the message shows the name without its leading
    // dashes.
    QTest::newRow("a longer option") << QStringList{"--documentsx", "/stick"} << Kind::Mistake << "" << "" << "Unknown option 'documentsx'.";
    // Absolute on this system: on Windows a path from the root still lacks its drive.
    const QString Absolute = QDir::rootPath() + QStringLiteral("g/Game 2026-12-10.quorvane");
    QTest::newRow("a file, absolute") << QStringList{Absolute} << Kind::Run << "" << Absolute << "";
    QTest::newRow("a file, relative") << QStringList{"g.quorvane"} << Kind::Run << "" << Here + "/g.quorvane" << "";
    QTest::newRow("a file and a folder") << QStringList{"--documents", "/d", "../g.quorvane"} << Kind::Run << "/d"
                                         << QDir::cleanPath(Here + "/../g.quorvane") << "";
    // After "--" a word starting with a dash is taken as a file and not as an option.
    QTest::newRow("a file after --") << QStringList{"--", "-odd.quorvane"} << Kind::Run << "" << Here + "/-odd.quorvane" << "";
    QTest::newRow("unknown option") << QStringList{"--frobnicate"} << Kind::Mistake << "" << "" << "Unknown option 'frobnicate'.";
    QTest::newRow("missing value") << QStringList{"--documents"} << Kind::Mistake << "" << "" << "Missing value after '--documents'.";
    QTest::newRow("two files") << QStringList{"a.quorvane", "b.quorvane"} << Kind::Mistake << "" << "" << "Only one FILE can be opened.";
}

void TestCommandLine::argumentsAskFor()
{
    QFETCH(QStringList, arguments);
    QFETCH(TCommandLine::Kind, kind);
    QFETCH(QString, documents);
    QFETCH(QString, file);
    QFETCH(QString, mistake);
    // The program path goes first because the list is read like argv, whose first entry is never
    // an argument.
    const TCommandLine Line = ParseCommandLine(QStringList{QStringLiteral("/usr/games/quorvane")} + arguments);
    QCOMPARE(Line.What, kind);
    QCOMPARE(Line.Documents, documents);
    QCOMPARE(Line.File, file);
    QCOMPARE(Line.Mistake, mistake);
}

// Help and version print to standard output and return 0, a mistake prints the error and then the
// usage to standard error and returns 2, and a run prints nothing to either stream and returns -1.
void TestCommandLine::answerPrintsWhereItBelongs_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out"); // what standard output starts with
    QTest::addColumn<QString>("err"); // what standard error starts with
    QTest::newRow("run") << "a.quorvane" << -1 << "" << "";
    QTest::newRow("help") << "--help" << 0 << "Usage: quorvane [options] [FILE]\n" << "";
    QTest::newRow("version") << "--version" << 0 << "quorvane 1.8.0.0\n" << "";
    QTest::newRow("mistake") << "--frobnicate" << 2 << "" << "quorvane: Unknown option 'frobnicate'.\nUsage: quorvane [options] [FILE]\n";
}

void TestCommandLine::answerPrintsWhereItBelongs()
{
    QFETCH(QString, argument);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    // std::tmpfile gives real FILE streams that AnswerCommandLine can write to and the test can
    // read back; each one is removed when closed.
    std::FILE* Out = std::tmpfile();
    std::FILE* Err = std::tmpfile();
    QVERIFY(Out && Err);
    QCOMPARE(AnswerCommandLine(ParseCommandLine({QStringLiteral("quorvane"), argument}), Out, Err), status);
    // Read rewinds first because writing left the position at the end, reads 4096-byte chunks
    // until fread returns 0, then closes the stream, so each stream can be read only once.
    const auto Read = [](std::FILE* Stream) {
        std::rewind(Stream);
        QByteArray Text;
        char Buffer[4096];
        for (std::size_t Got; (Got = std::fread(Buffer, 1, sizeof Buffer, Stream)) > 0;)
            Text.append(Buffer, qsizetype(Got));
        std::fclose(Stream);
        return QString::fromLocal8Bit(Text);
    };
    const QString Printed = Read(Out);
    const QString Complained = Read(Err);
    // An empty expectation means nothing was printed at all; otherwise only the start of the text
    // is compared.
    QVERIFY2(out.isEmpty() ? Printed.isEmpty() : Printed.startsWith(out), qPrintable(Printed));
    QVERIFY2(err.isEmpty() ? Complained.isEmpty() : Complained.startsWith(err), qPrintable(Complained));
    // The usage names every option.
    if (Printed.startsWith(QStringLiteral("Usage")))
        for (const char* Option : {"--help", "--version", "--documents <FOLDER>", "FILE"})
            QVERIFY(Printed.contains(QLatin1String(Option)));
}

// Runs under a QCoreApplication, with no GUI application object.
QTEST_GUILESS_MAIN(TestCommandLine)

// Only a line that may hold one of the toolkit's options waits for the application object (and a
// display) before its mistake is told.
void TestCommandLine::toolkitOptionsAreRecognised_data()
{
    // The test puts "-style" first as the program name, so the "program's own name" row shows that
    // the first entry is never taken for a toolkit option.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("toolkit");
    // The line counts as naming a toolkit option even though an unknown option follows it.
    QTest::newRow("-style and a value") << QStringList{"-style", "Fusion", "--frobnicate"} << true;
    QTest::newRow("--platform=") << QStringList{"--platform=offscreen"} << true;
    QTest::newRow("-reverse") << QStringList{"-reverse"} << true;
    QTest::newRow("-stylesheet=") << QStringList{"-stylesheet=a.qss"} << true;
    QTest::newRow("unknown option") << QStringList{"--frobnicate"} << false;
    QTest::newRow("missing value") << QStringList{"--documents"} << false;
    QTest::newRow("a short option of ours") << QStringList{"-s"} << false;
    // Words without a dash are files, even when they spell a toolkit option's name.
    QTest::newRow("a file named like one") << QStringList{"style", "platform"} << false;
    // After "--", "-style" is a file and not an option.
    QTest::newRow("after --") << QStringList{"a.quorvane", "--", "-style"} << false;
    QTest::newRow("the program's own name") << QStringList{} << false;
}

void TestCommandLine::toolkitOptionsAreRecognised()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, toolkit);
    QCOMPARE(NamesToolkitOption(QStringList{QStringLiteral("-style")} + arguments), toolkit);
}


#include "tst_CommandLine.moc"
