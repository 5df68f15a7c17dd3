// The page's side of the game, run before it starts: the player's folders kept in the browser's
// storage, full screen through the browser, the page's word when the game has ended.

// The saved game (SDL's folder of the player's files here) and the settings ($HOME/.config
// default) survive a reload: the browser's storage is mounted over them and read in before the
// game starts; the game copies them back after each write (src/platform/web.cpp).
Module.preRun = (Module.preRun || []).concat(() => {
  FS.mkdirTree("/usr/bin");  // the game stands where an installation puts it, its data in /usr/share/tromsel
  addRunDependency("tromsel-player-files");
  for (const dir of ["/libsdl/tromsel", "/home/web_user/.config/tromsel"]) {
    FS.mkdirTree(dir);
    FS.mount(IDBFS, {}, dir);
  }
  FS.syncfs(true, (err) => {
    if (err) console.warn("tromsel: the saved files could not be read from the browser", err);
    removeRunDependency("tromsel-player-files");
  });
});

// Full screen (the page's button, the start dialog's choice, Alt+Enter) shows the picture's
// frame on the whole screen, still 4:3. Browsers refuse it but shortly after a click or key.
Module.setFullscreen = (fullscreen) => {
  const refused = (err) => console.warn("tromsel: no full screen:", err.message);
  if (fullscreen && !document.fullscreenElement) document.getElementById("screen").requestFullscreen().catch(refused);
  if (!fullscreen && document.fullscreenElement) document.exitFullscreen().catch(refused);
};
Module.toggleFullscreen = () => Module.setFullscreen(!document.fullscreenElement);

// The game has ended (Esc, or it could not go on): in place of a still picture the page says so
// and offers a new start, a reload, which finds the saved game in the browser's storage.
Module.tromselEnded = () => {
  Module.setFullscreen(false);
  const ended = document.getElementById("ended");
  ended.hidden = false;
  ended.querySelector("button").focus();
};
