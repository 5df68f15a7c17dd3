// For tests: what the sound library is doing, and a way to start it afresh.
#pragma once

// Channels sounding right now (0 without an audio device).
int fsound_channels_playing();

// A channel's own volume, percent: the music's or the effects' for what it last played (the
// master comes on top); -1 without an audio device.
int fsound_channel_volume(int channel);

// Closes the audio device and the trace, freeing every sample still loaded; the next
// FSOUND_Init starts over. The game's end calls it too.
void fsound_close();
