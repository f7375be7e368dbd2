// SPDX-License-Identifier: MIT
// The window's longest stall while the one-copy channel is flooded: a running copy's listener on a
// temporary state folder, a timer that ticks every millisecond on the window's thread, and another
// thread that opens 2,000 connections which say nothing and stay open (as a process of the same
// user could). Prints the longest gap between two ticks during the flood, the same for a quiet
// second before it, how many connections the system let through, and how many calls the copy
// held at most. Then a real start calls: it must be answered once the silent callers are dropped.
//   build/bench/channel_flood [connections, default 2000]

#include "../tests/ChannelCaller.h"
#include "windows/u_CopyChannel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace {

// The longest gap in milliseconds between ticks of a 1 ms timer while Work runs on another thread.
qint64 LongestStall(const std::function<void()>& Work, TCopyListener& Listener, int& MostCalls)
{
    std::atomic<bool> Done = false;
    const std::unique_ptr<QThread> Thread(QThread::create([&] {
        Work();
        Done = true;
    }));
    QElapsedTimer Clock;
    qint64 Last = 0, Longest = 0;
    Clock.start();
    Thread->start();
    QTimer Tick;
    Tick.setInterval(1);
    QObject::connect(&Tick, &QTimer::timeout, [&] {
        const qint64 Now = Clock.elapsed();
        Longest = std::max(Longest, Now - Last);
        Last = Now;
        MostCalls = std::max(MostCalls, Listener.Calls());
        if (Done)
            QCoreApplication::exit();
    });
    Tick.start();
    QCoreApplication::exec();
    Thread->wait();
    return Longest;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication Application(argc, argv);
    const int Connections = argc > 1 ? std::atoi(argv[1]) : 2000;
    QTemporaryDir Folder;
    qint64 Now = 0;
    TCopyListener Listener([](const QByteArray&) { return true; }, nullptr, [&Now] { return Now; });
    if (!Listener.Listen(Folder.path())) {
        std::fprintf(stderr, "cannot listen\n");
        return 1;
    }
    int MostCalls = 0;
    const qint64 Quiet = LongestStall([] { QThread::msleep(1000); }, Listener, MostCalls);
    std::vector<int> Callers;
    const qint64 Flood = LongestStall(
        [&] {
            for (int i = 0; i < Connections; ++i) {
                if (const int Caller = ConnectToChannel(Folder.path()); Caller >= 0)
                    Callers.push_back(Caller);
                // A backlog that is full refuses: give the window a moment to take the next.
                else
                    QThread::usleep(200);
            }
        },
        Listener, MostCalls);
    Now += 60000;
    Listener.DropSilentCalls();
    TCallResult Result = TCallResult::Unreached;
    const std::unique_ptr<QThread> Start(QThread::create([&] {
        Result = CallRunningCopy(Folder.path(), {}, QDeadlineTimer(10000));
        QCoreApplication::exit();
    }));
    Start->start();
    QCoreApplication::exec();
    Start->wait();
    for (const int Caller : Callers)
        ::close(Caller);
    std::printf("longest stall, quiet second: %lld ms\n", static_cast<long long>(Quiet));
    std::printf("longest stall, %d connections: %lld ms (%zu let through by the system, at most %d held)\n", Connections,
                static_cast<long long>(Flood), Callers.size(), MostCalls);
    std::printf("a real start afterwards: %s\n", Result == TCallResult::Taken ? "answered" : "not answered");
    return Result == TCallResult::Taken ? 0 : 1;
}
