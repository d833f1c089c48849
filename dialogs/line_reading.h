// A dialog's text, read a line at a time with the arrows (a screen reader says each line as it
// comes to it). Up or Down on a control that has no use for them goes into the text; there each
// Up or Down goes one line on, Home and End to the first and the last; any other key goes back
// to that control and acts there, so Tab, Enter and Escape do what they did. The lines take no
// place in the Tab order and are not reached by a click: the dialog's Tab order and default
// button stay what they were.
#pragma once

#include <QList>
#include <functional>

class QDialog;
class QWidget;

// The lines in reading order: labels, or a list whose own Up and Down go through its rows. Lines
// hidden at the time are passed over. прочитана, when given, runs as a line takes the focus
// (to say more of it than its name).
void ЧитатьСтрелками(QDialog* диалог, QList<QWidget*> строки,
                     std::function<void(QWidget*)> прочитана = {});
