/*
 * Prints strings in quotes, byte arrays with their type name and lists in brackets; the functions
 * stay in the global namespace because the lookup searches the namespace of Qt's types.
 */
#pragma once

// Readable GoogleTest output for Qt values (found by argument-dependent lookup).
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QByteArray& b, std::ostream* os) { *os << "QByteArray(\"" << b.toStdString() << "\")"; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '[' << l.join(QStringLiteral(", ")).toStdString() << ']'; }
inline void PrintTo(const QUuid& u, std::ostream* os) { *os << u.toString().toStdString(); }
