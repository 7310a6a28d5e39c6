#pragma once

#include "SqliteHelper.h"

#include <functional>

struct sqlite3;

/// Runs `fn` on the kept, keyed connection of a bank file (for engine features beyond one statement,
/// such as the online backup). Throws ESQLiteException when the bank cannot be opened.
void WithBankHandle(const std::function<void(sqlite3*)>& fn, const QString& file = kBankFile);

/// Applies the bank's key to a connection just opened. The key is derived from the
/// passphrase and the file's salt once per process and salt, then handed to the engine in raw form,
/// so that opening the same bank again (the start checks, the kept connection, a backup) costs no
/// second derivation. Returns the engine's result.
int KeyBankConnection(sqlite3* db);

/// Starts deriving the key of the bank file at `path` on a thread of its own, so that the first
/// connection finds it ready. Call it before this process opens any connection to that file: the
/// file is read through a descriptor of its own, and closing it would drop the process's locks.
void PrepareBankKey(const QString& path);

/// How many times this process derived a bank key (tests).
int BankKeyDerivations();
