// The test seam: the one way in for the browser tests and the benchmark,
// which nothing of the page itself uses. `window.roulettes` gives the
// program's variables, whether a drawing of "OK" is still under way, the
// surface's own pixels as a PNG whatever the screen's density, the scale
// the surface is shown at and the viewport last placed for ([979, 631, 1]:
// its size and ratio), the window's layout, and, with ?clock=manual, the
// simulated clock's handle: advance(ms), as the script driver's `wait`,
// and the sound the module made meanwhile, as a WAV file's samples; and
// whether the page's audio has started.

export function openTestSeam({page, picture, placing, layout, sound, advance}) {
  window.roulettes = {
    state: () => page.state(),
    drawing: () => page.drawing(),
    raster: () => {
      const pixels = page.raster();
      return pixels ? picture.canvas(pixels).toDataURL('image/png') : null;
    },
    scale: () => placing.scale,
    placed: () => placing.placedFor,
    layout: () => layout,
    advance,
    soundMade: advance ? () => sound.keptBase64() : undefined,
    audio: () => sound.context ? sound.context.state : 'none',
  };
}
