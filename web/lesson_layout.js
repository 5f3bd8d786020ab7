// Where the lesson's picture sits on the page and at what size, in the desktop window's
// `sharp` rule: a whole-number enlargement where it fills at least 85 % of the width of the
// largest 4:3 picture that fits, else that largest picture. Sizes are counted in device
// pixels, so the rule is the same at every device pixel ratio. The buttons get a strip of
// their own, below the picture or beside it, whichever leaves the larger picture, so they
// never cover it; but where a whole-number picture fills the space exactly (the surface's
// own size in a frame of 640 x 480) and a strip would cost it that scale, the picture keeps
// it and the buttons go over its bottom right-hand corner, where the screens draw nothing.
'use strict';

const surfaceWidth = 640;
const surfaceHeight = 480;
const wholeScaleLeastPercent = 85;

// The picture's size in a space of `width` x `height` device pixels.
function placeSurface(width, height) {
  const whole = Math.min(Math.floor(width / surfaceWidth), Math.floor(height / surfaceHeight));
  // The largest 4:3 picture: `units` of 4 x 3 pixels, so its sides keep the surface's ratio.
  const units = Math.max(1, Math.min(Math.floor(width / 4), Math.floor(height / 3)));
  if (whole >= 1 && 100 * whole * surfaceWidth >= wholeScaleLeastPercent * 4 * units)
    return { width: whole * surfaceWidth, height: whole * surfaceHeight };
  return { width: 4 * units, height: 3 * units };
}

// The page's layout for a viewport of `viewport` CSS pixels at `ratio` device pixels each,
// with buttons that take `row` (laid side by side) or `column` (one above the other) CSS
// pixels: where the buttons go ("below", "beside" or "over"), and the picture's place in
// device pixels. The picture is centred in what the buttons leave, its
// edges on device pixels.
function layOutPage(viewport, ratio, { row, column }) {
  const layouts = [
    { controls: 'below', width: viewport.width, height: viewport.height - row.height },
    { controls: 'beside', width: viewport.width - column.width, height: viewport.height },
    { controls: 'over', width: viewport.width, height: viewport.height },
  ].map(({ controls, width, height }) => {
    const space = { width: Math.floor(Math.max(width, 0) * ratio), height: Math.floor(Math.max(height, 0) * ratio) };
    const picture = placeSurface(space.width, space.height);
    return {
      controls,
      picture: {
        left: Math.floor((space.width - picture.width) / 2),
        top: Math.floor((space.height - picture.height) / 2),
        ...picture,
      },
    };
  });
  const [below, beside, over] = layouts;
  const apart = below.picture.width >= beside.picture.width ? below : beside;
  const fillsWhole = over.picture.width % surfaceWidth === 0 && over.picture.left === 0 && over.picture.top === 0;
  return fillsWhole && over.picture.width > apart.picture.width ? over : apart;
}
