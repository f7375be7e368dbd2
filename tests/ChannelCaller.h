// SPDX-License-Identifier: MIT
#pragma once
// A caller on the one-copy channel that behaves as no start of the program does: it connects,
// says what it is given (nothing at all when empty) and stays on the line until closed. For the
// tests and the flood benchmark, which drive the Linux channel's sockets themselves.

#include <QByteArray>
#include <QString>

// The caller's socket, to be closed by the caller of this; -1 when the listener's backlog is full
// or nobody listens. Linux only.
int ConnectToChannel(const QString& Folder, const QByteArray& Message = {});

// A socket listening under the name that this user's running copy of Folder would take, taken as
// the user User, as another user of the computer could take it first; -1 when that fails (the
// name is taken, or this process may not act as User). Needs root.
int ListenOnChannelAs(const QString& Folder, unsigned User);
