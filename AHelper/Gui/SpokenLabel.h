#pragma once

#include <QString>

class QLabel;

/// Makes a screen reader hear a value label together with what it is: "您的答案：B", or
/// "您的答案：未作答" while it is empty. The name follows the label's text as it changes, so the
/// windows keep setting the text alone.
void SpeakLabelWithCaption(QLabel* label, const QString& caption, const QString& whenEmpty);
