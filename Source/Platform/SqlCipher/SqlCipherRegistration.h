#pragma once

// Registers our SQLCipher driver with Qt SQL under the name "QSQLCIPHER". Call it first
// in main (and in every test program that opens a database); later calls do nothing.
// No other SQL driver, Qt's own SQLite plugin included, is ever loaded.
void registerSqlCipherDriver();
