#pragma once

namespace speech {
class SpeechEngine;
}

/// The program's one voice for "朗读" (eSpeak NG's Mandarin pinyin voice), made on first use and
/// kept until exit. Without eSpeak NG or a sound device it is there but not available, and the
/// question screens' buttons say what is missing.
speech::SpeechEngine* AppVoice();
