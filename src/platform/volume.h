// The output volumes of the sound library: everything together (the master), and the music
// and the effects apart. A sample from Musik/ plays as music, every other as an effect.
#pragma once

// 0 (silent) to 100 (as mixed); kept until changed, also across a restart of the library.
// A run with --sound-trace writes each change: "volume master M music N effects E".
void fsound_set_volumes(int master, int music, int effects);
