// SPDX-License-Identifier: MIT
// Headless Chromium for the page tests, driven through puppeteer-core. It
// takes one JSON request per line on stdin and answers each with one JSON
// line on stdout, so that the tests (page_test.py) decide what to wait for:
//   {"open": URL, "scale": S}     opens URL in a fresh page, device pixel ratio S
//   {"shot": true}                the view's box as a PNG screenshot (base64)
//   {"click": [X, Y]}             a mouse click at view pixel (X, Y)
//   {"key": NAME, "down": B}      key NAME (as puppeteer names it) down or up
//   {"button": TEXT, "loads": B}  a mouse click on the button labelled TEXT;
//                                 with B, answers once the page it loads has
//   {"look": true}                what the page shows: its visible text, and
//                                 the view's drawing size and visibility
//   {"console": true}             the lines the page has written to its console
// An answer is {"ok": ...} or {"error": TEXT}. Chromium renders WebGL 2
// through SwiftShader; its sandbox needs a non-root user.
'use strict';

const readline = require('readline');
const puppeteer = require('puppeteer-core');

const kChromium = process.env.VELMORAN_CHROMIUM || '/usr/bin/chromium';

function chromiumArgs() {
  const args = ['--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
                '--no-first-run', '--no-default-browser-check', '--disable-extensions'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return args;
}

// The view's box in CSS pixels of the page, rounded to whole pixels.
async function viewBox(page) {
  const box = await page.$eval('#canvas', e => {
    const r = e.getBoundingClientRect();
    return {x: r.left, y: r.top, width: r.width, height: r.height};
  });
  return {x: Math.round(box.x), y: Math.round(box.y), width: box.width, height: box.height};
}

async function look(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    return {
      text: document.body.innerText,
      drawing: [canvas.width, canvas.height],
      viewVisible: getComputedStyle(canvas).visibility === 'visible',
    };
  });
}

async function main() {
  const browser = await puppeteer.launch({
    executablePath: kChromium,
    headless: true,
    args: chromiumArgs(),
  });
  let page = null;
  let console = [];
  const serve = async request => {
    if (request.open !== undefined) {
      if (page) await page.close();
      page = await browser.newPage();
      console = [];
      page.on('console', message => console.push(message.text()));
      page.on('pageerror', error => console.push(String(error)));
      await page.setViewport({width: 800, height: 600, deviceScaleFactor: request.scale || 1});
      await page.goto(request.open, {waitUntil: 'load'});
      return true;
    }
    if (request.shot) {
      const box = await viewBox(page);
      return page.screenshot({clip: box, encoding: 'base64', type: 'png'});
    }
    if (request.click) {
      const box = await viewBox(page);
      await page.mouse.click(box.x + request.click[0], box.y + request.click[1]);
      return true;
    }
    if (request.key) {
      if (request.down) await page.keyboard.down(request.key);
      else await page.keyboard.up(request.key);
      return true;
    }
    if (request.button) {
      const buttons = await page.$$('button');
      for (const button of buttons) {
        if ((await button.evaluate(e => e.textContent.trim())) === request.button) {
          if (!request.loads) {
            await button.click();
          } else {
            await Promise.all([page.waitForNavigation({waitUntil: 'load'}), button.click()]);
          }
          return true;
        }
      }
      throw new Error('no button labelled ' + request.button);
    }
    if (request.look) return look(page);
    if (request.console) return console;
    throw new Error('unknown request ' + JSON.stringify(request));
  };

  const lines = readline.createInterface({input: process.stdin});
  for await (const line of lines) {
    let answer;
    try {
      answer = {ok: await serve(JSON.parse(line))};
    } catch (e) {
      answer = {error: String(e && e.stack ? e.stack : e)};
    }
    process.stdout.write(JSON.stringify(answer) + '\n');
  }
  await browser.close();
}

module.exports = {kChromium, chromiumArgs};

if (require.main === module) {
  main().catch(e => {
    process.stderr.write(String(e && e.stack ? e.stack : e) + '\n');
    process.exit(1);
  });
}
