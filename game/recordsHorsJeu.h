// `orvo --records`: the best games' table on standard output, before any console is opened.
#pragma once

// Reads the records file of the data folder, never writes it, and prints the table (or says
// that none is recorded). The exit status: 0, or 1 when the file cannot be read (damaged, or
// the folder not to be trusted) or the table cannot be written.
int ecrireRecordsHorsJeu();
