// SPDX-License-Identifier: MIT
#pragma once
// Every file the program reads (the state file, the recovery copy, a game file the user opens) is
// read one way: opened once, looked at through that open descriptor, and read whole from it, up
// to a limit. What is decided about the file is decided from those bytes alone, so a file swapped
// for another (a FIFO, a huge file) after it was looked at is never read in its place, and a
// FIFO or device is never read at all: opening one does not wait for a writer.

#include <QByteArray>
#include <QString>

struct TFileBytes {
    enum class Kind {
        Missing,     // nothing there, or a link to nothing
        BadName,     // the name cannot reach a file: too long, or not text the system can spell
        Folder,      // a folder
        NotRegular,  // a FIFO, a device, a socket
        Unreadable,  // a regular file that cannot be opened or read (Error says why)
        TooLarge,    // a regular file larger than the limit
        Read,        // Bytes holds the whole file
    };
    Kind What = Kind::Missing;
    QByteArray Bytes;
    QString Error;       // Unreadable and BadName: the reason, a phrase
    qint64 Modified = 0; // Read: when the file that was read last changed, in ns since 1970
};

// The file at Path, read as above, and at most Limit bytes of it. BadName is told on Unix, where
// names are bytes.
TFileBytes ReadFileBytes(const QString& Path, qint64 Limit);
