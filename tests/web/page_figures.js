// SPDX-License-Identifier: MIT
// Figures of the page in headless Chromium, measured from outside the page:
//   node page_figures.js PAGE_FOLDER [SECONDS]
// prints the time from the start of loading to the splash and to the first
// picture of the board, the frames drawn per second while the game stands
// idle (one per tick: the symbols turn at every tick), and the processor
// time of all of Chromium's processes over that time, as a share of one
// core. The counting is put into the page by the browser before the page's
// own scripts run; the page itself has nothing for it.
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

async function main() {
  const folder = process.argv[2];
  const seconds = Number(process.argv[3] || 10);
  const server = await serve(folder);
  const browser = await puppeteer.launch({executablePath: kChromium, headless: true,
                                          args: chromiumArgs()});
  const page = await browser.newPage();
  await page.setViewport({width: 800, height: 600});
  await page.evaluateOnNewDocument(instrument);
  await page.goto(`http://127.0.0.1:${server.address().port}/`);
  await page.waitForFunction(() => window.figures.view !== undefined, {timeout: 60000});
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
  console.log(`splash shown after      ${(shown.splash / 1000).toFixed(2)} s`);
  console.log(`board first shown after ${(shown.view / 1000).toFixed(2)} s`);
  console.log(`idle frames per second  ${(frames / wall).toFixed(1)}`);
  console.log(`Chromium processor use  ${(100 * cpu / wall).toFixed(0)} % of one core`);
  await browser.close();
  server.close();
}

main().catch(e => {
  console.error(e);
  process.exit(1);
});
