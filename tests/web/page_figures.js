// SPDX-License-Identifier: MIT
// Figures of the page in headless Chromium, measured from outside the page:
//   node page_figures.js PAGE_FOLDER [SECONDS] [--kept-frame]
// prints the time from the start of loading to the splash and to the first
// picture of the board, the frames drawn per second while the game stands
// idle (one per tick: the symbols turn at every tick), and the processor
// time of all of Chromium's processes over that time, as a share of one
// core, against the floor: a bare canvas of the view's size in the same
// browser, cleared at every animation frame, measured in turn with the game
// three times over. The game asks for a WebGL context that preserves its
// drawing buffer, and draws only what changed into it; with --kept-frame
// the page is refused that, and the game keeps its frame in a framebuffer
// of its own, copied whole to the canvas at every frame. The counting is
// put into the page by the browser before the page's own scripts run; the
// page itself has nothing for it.
'use strict';

const fs = require('fs');
const http = require('http');
const path = require('path');
const puppeteer = require('puppeteer-core');
const {kChromium, chromiumArgs} = require('./browser.js');

const kTypes = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.png': 'image/png', '.webmanifest': 'application/manifest+json'};

function serve(folder) {
  const server = http.createServer((request, response) => {
    if (request.url.startsWith('/bare.html')) {
      response.writeHead(200, {'Content-Type': 'text/html'});
      response.end(kBareCanvas);
      return;
    }
    const file = decodeURIComponent(request.url.split('?')[0]).replace(/\/$/, '/index.html');
    const name = path.join(folder, path.normalize(file).replace(/^\/+/, ''));
    fs.readFile(name, (error, data) => {
      if (error) {
        response.writeHead(404);
        response.end();
        return;
      }
      response.writeHead(200, {'Content-Type': kTypes[path.extname(name)] || 'application/octet-stream'});
      response.end(data);
    });
  });
  return new Promise(resolve => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// The floor: a canvas of the view's drawing size (?width=W&height=H), cleared
// at every animation frame.
const kBareCanvas = `<!DOCTYPE html><html><body style="margin:0">
<canvas id="canvas"></canvas><script>
const canvas = document.getElementById('canvas');
const size = new URLSearchParams(location.search);
canvas.width = Number(size.get('width'));
canvas.height = Number(size.get('height'));
canvas.style.width = canvas.width / devicePixelRatio + 'px';
const gl = canvas.getContext('webgl2');
function frame() {
  gl.clearColor(58 / 255, 110 / 255, 165 / 255, 1);
  gl.clear(gl.COLOR_BUFFER_BIT | gl.DEPTH_BUFFER_BIT);
  requestAnimationFrame(frame);
}
requestAnimationFrame(frame);
</script></body></html>`;

// Makes every WebGL context of the page clear its drawing buffer after it
// is shown, whatever the page asks for.
function refusePreservedDrawingBuffers() {
  const getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function(type, attributes) {
    return getContext.call(this, type, Object.assign({}, attributes, {preserveDrawingBuffer: false}));
  };
}

// Runs in the page before its scripts: notes when the splash and the view
// first show, and counts the frames drawn into the page's canvas.
function instrument() {
  window.figures = {frames: 0};
  const clear = WebGL2RenderingContext.prototype.clear;
  WebGL2RenderingContext.prototype.clear = function(mask) {
    if (this.getParameter(this.DRAW_FRAMEBUFFER_BINDING) === null) window.figures.frames++;
    return clear.call(this, mask);
  };
  new MutationObserver(() => {
    const view = document.getElementById('view');
    const canvas = document.getElementById('canvas');
    if (!view || !canvas) return;
    if (window.figures.splash === undefined &&
        [...view.querySelectorAll('canvas')].some(c => c !== canvas && c.style.display === 'block')) {
      window.figures.splash = performance.now();
    }
    if (window.figures.view === undefined && canvas.style.visibility === 'visible') {
      window.figures.view = performance.now();
    }
  }).observe(document, {subtree: true, childList: true, attributes: true});
}

// Processor seconds of process `pid` and all its descendants.
function processorSeconds(pid) {
  const ticks = 100;  // USER_HZ on Linux
  let total = 0;
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    let stat;
    try {
      stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
    } catch (e) {
      continue;
    }
    const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    const parent = Number(fields[1]);
    if (Number(entry) === pid || isDescendant(parent, pid)) {
      total += (Number(fields[11]) + Number(fields[12])) / ticks;
    }
  }
  return total;
}

function isDescendant(candidate, ancestor) {
  for (let p = candidate; p > 1;) {
    if (p === ancestor) return true;
    try {
      const stat = fs.readFileSync(`/proc/${p}/stat`, 'utf8');
      p = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
    } catch (e) {
      return false;
    }
  }
  return false;
}

// The processor time of all of a fresh browser's processes per wall second
// over `seconds`, while `url` stands open after `ready` and a settling time;
// with the frames counted and the times noted, where the page is the game's.
async function measure(url, seconds, {game = false, keptFrame = false} = {}) {
  const browser = await puppeteer.launch({executablePath: kChromium, headless: true,
                                          args: chromiumArgs()});
  try {
    const page = await browser.newPage();
    await page.setViewport({width: 800, height: 600});
    if (keptFrame) await page.evaluateOnNewDocument(refusePreservedDrawingBuffers);
    await page.evaluateOnNewDocument(instrument);
    await page.goto(url);
    if (game) await page.waitForFunction(() => window.figures.view !== undefined, {timeout: 60000});
    // Let the first picture settle before the idle measurement.
    await new Promise(resolve => setTimeout(resolve, 2000));
    const pid = browser.process().pid;
    const start = {frames: await page.evaluate(() => window.figures.frames),
                   cpu: processorSeconds(pid), wall: process.hrtime.bigint()};
    await new Promise(resolve => setTimeout(resolve, seconds * 1000));
    const frames = await page.evaluate(() => window.figures.frames) - start.frames;
    const cpu = processorSeconds(pid) - start.cpu;
    const wall = Number(process.hrtime.bigint() - start.wall) / 1e9;
    const shown = await page.evaluate(() => window.figures);
    const canvas = await page.evaluate(() => {
      const element = document.getElementById('canvas');
      return {width: element.width, height: element.height};
    });
    return {share: cpu / wall, frameRate: frames / wall, splash: shown.splash, view: shown.view, canvas};
  } finally {
    await browser.close();
  }
}

async function main() {
  const folder = process.argv[2];
  const seconds = Number(process.argv[3] && !process.argv[3].startsWith('--') ? process.argv[3] : 10);
  const keptFrame = process.argv.includes('--kept-frame');
  const server = await serve(folder);
  const origin = `http://127.0.0.1:${server.address().port}`;
  const runs = [];
  for (let run = 0; run < 3; ++run) {
    const game = await measure(`${origin}/`, seconds, {game: true, keptFrame});
    const {width, height} = game.canvas;
    const bare = await measure(`${origin}/bare.html?width=${width}&height=${height}`, seconds);
    runs.push({bare, game});
  }
  const first = runs[0].game;
  console.log(`splash shown after      ${(first.splash / 1000).toFixed(2)} s`);
  console.log(`board first shown after ${(first.view / 1000).toFixed(2)} s`);
  console.log(`idle frames per second  ${runs.map(r => r.game.frameRate.toFixed(1)).join(' ')}`);
  console.log(`drawing buffer size     ${first.canvas.width} x ${first.canvas.height}`);
  console.log(`drawing buffer          ${keptFrame ? 'the game\'s own kept frame' : 'preserved'}`);
  console.log('Chromium processor use, % of one core: game, bare canvas, game / bare');
  for (const {bare, game} of runs) {
    console.log(`  ${(100 * game.share).toFixed(0).padStart(5)} ${(100 * bare.share).toFixed(0).padStart(5)}` +
                `  ${(game.share / bare.share).toFixed(2)}`);
  }
  server.close();
}

main().catch(e => {
  console.error(e);
  process.exit(1);
});
