#pragma once

namespace form_driver {

class ScriptDriver;

// Commands of the printouts:
//   printer pdf "PATH" | printer discard | printer device
//                          where ended print jobs go: job N into PATH with "-N" before
//                          its extension (no installed printer needed), nowhere (the
//                          driver's default), or to the current printer
//   jobs                   a line per job ended since the last 'jobs'
//   show FORM              a window shown modally as its opener shows it (Form8, Form10b)
//   printers "NAME" ...    the installed printers, in this order, and no PDF printer;
//                          none without a name.
//                          The first is the system's default unless a name is marked
//                          with a leading "*", which is not part of the name
//   system printers        the printers the program has outside the driver: the
//                          system's installed printers and the PDF printer "Print to
//                          PDF", whose save dialog 'file' answers on 'printer device'
void addPrintCommands(ScriptDriver& driver);

}  // namespace form_driver
