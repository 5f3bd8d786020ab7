// One number for a 640 x 480 RGBA picture (FNV-1a over its bytes), the same in Node and in
// the page, so frames of the replay tool and of the canvas compare without shipping pixels.
export function frameHash(rgba) {
  let hash = 0x811c9dc5;
  for (let i = 0; i < rgba.length; i += 1) {
    hash ^= rgba[i];
    hash = Math.imul(hash, 16777619);
  }
  return (hash >>> 0).toString(16).padStart(8, '0');
}

// The page's side: an init script that keeps the hash of the canvas at every blocking point
// in window.lessonFrames, and when it was seen in window.lessonFrameTimes (the page calls
// lessonFrameWatcher there).
export const frameWatcherScript = `
  window.lessonFrames = [];
  window.lessonFrameTimes = [];
  window.lessonFrameWatcher = (rgba) => {
    window.lessonFrameTimes.push(performance.now());
    window.lessonFrames.push((${frameHash.toString()})(rgba));
  };
`;
