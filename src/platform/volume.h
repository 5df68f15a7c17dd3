// The output volume of the sound library, effects and music together.
#pragma once

// 0 (silent) to 100 (as mixed); kept until changed, also across a restart of the library.
void fsound_set_master_volume(int percent);
int fsound_master_volume();
