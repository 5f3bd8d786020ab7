// The lesson's picture on the page's canvas: the surface's 640 x 480 pixels as the lesson
// draws them, shown at the canvas's own size in device pixels. A whole-number enlargement
// makes each surface pixel a square; any other size enlarges by the next whole number and
// then reduces smoothly, so colours blend only along the surface's pixel edges and the text
// stays sharp (the desktop window's sharp scaling, done by the browser).
'use strict';

class LessonPicture {
  constructor(canvas) {
    this.canvas = canvas;
    this.context = canvas.getContext('2d', { alpha: false });
    this.surface = this.makeCanvas(surfaceWidth, surfaceHeight);
    // Kept in memory, not on the graphics card: it is only written whole and copied from.
    this.surfaceContext = this.surface.getContext('2d', { alpha: false, willReadFrequently: true });
    this.enlarged = this.makeCanvas(surfaceWidth, surfaceHeight);
  }

  makeCanvas(width, height) {
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    return canvas;
  }

  // Shows the surface's pixels, given as RGBA bytes.
  put(rgba) {
    const pixels = new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, rgba.length);
    this.surfaceContext.putImageData(new ImageData(pixels, surfaceWidth, surfaceHeight), 0, 0);
    this.paint();
  }

  clear() {
    this.surfaceContext.fillStyle = '#000';
    this.surfaceContext.fillRect(0, 0, surfaceWidth, surfaceHeight);
    this.paint();
  }

  // The surface's RGBA pixels, as the lesson drew them.
  pixels() {
    return this.surfaceContext.getImageData(0, 0, surfaceWidth, surfaceHeight).data;
  }

  // The canvas becomes `width` x `height` device pixels.
  resize(width, height) {
    if (this.canvas.width === width && this.canvas.height === height) return;
    this.canvas.width = width;
    this.canvas.height = height;
    const scale = Math.ceil(width / surfaceWidth);
    this.enlarged.width = scale * surfaceWidth;
    this.enlarged.height = scale * surfaceHeight;
    this.paint();
  }

  paint() {
    const { width, height } = this.canvas;
    if (width === this.enlarged.width && height === this.enlarged.height) {
      this.draw(this.context, this.surface, false);
      return;
    }
    this.draw(this.enlarged.getContext('2d', { alpha: false }), this.surface, false);
    this.draw(this.context, this.enlarged, true);
  }

  draw(context, picture, smoothly) {
    context.imageSmoothingEnabled = smoothly;
    context.imageSmoothingQuality = 'high';
    context.drawImage(picture, 0, 0, context.canvas.width, context.canvas.height);
  }
}
