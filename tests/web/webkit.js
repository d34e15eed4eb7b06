// SPDX-License-Identifier: MIT
// WebKitGTK for the page tests: its MiniBrowser driven through WebKit's
// WebDriver (W3C WebDriver over HTTP), on the X display that DISPLAY names.
// It offers the few calls of a puppeteer browser and page that browser.js
// makes, where WebDriver has them:
//   const browser = await launchWebKit({webgl});
//   const page = await browser.newPage();  (one page: the browser's window)
// A page sets its viewport (device pixel ratio 1, no touch screen: WebKit's
// WebDriver offers neither), goes to a URL, reloads, evaluates a function
// with one argument, takes screenshots, and clicks and types through
// WebDriver's actions. WebDriver tells nothing of the page's console.
'use strict';

const childProcess = require('child_process');
const net = require('net');

const kDriver = process.env.VELMORAN_WEBKIT_DRIVER || '/usr/bin/WebKitWebDriver';
const kMiniBrowser = process.env.VELMORAN_MINIBROWSER ||
                     '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
// WebDriver's codes of the keys the tests press.
const kKeys = {Escape: '\uE00C', ArrowLeft: '\uE012', ArrowRight: '\uE014'};

function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const {port} = server.address();
      server.close(() => resolve(port));
    });
  });
}

// The driver's answer to one command; a WebDriver error throws.
async function command(base, method, path, body) {
  const response = await fetch(base + path, {
    method,
    headers: {'Content-Type': 'application/json'},
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const answer = await response.json();
  if (!response.ok) {
    const {error, message} = answer.value || {};
    throw new Error(`WebDriver ${method} ${path}: ${error}: ${message}`);
  }
  return answer.value;
}

// Waits for the driver to answer at all: it listens a moment after it starts.
async function driverReady(base, driver) {
  for (;;) {
    if (driver.exitCode !== null) throw new Error(`WebKitWebDriver ended with ${driver.exitCode}`);
    try {
      await command(base, 'GET', '/status');
      return;
    } catch (error) {
      await new Promise(resolve => setTimeout(resolve, 50));
    }
  }
}

class Page {
  constructor(session) {
    this.session = session;
    this.chrome = null;  // the window's size beyond its viewport
    this.mouse = {click: (x, y) => this.click(x, y)};
    this.keyboard = {
      down: key => this.actions([{type: 'key', id: 'keys', actions: [{type: 'keyDown', value: kKeys[key] || key}]}]),
      up: key => this.actions([{type: 'key', id: 'keys', actions: [{type: 'keyUp', value: kKeys[key] || key}]}]),
    };
  }

  send(method, path, body) {
    return this.session.send(method, path, body);
  }

  // Runs `fn(arg)` in the page, or, as puppeteer does with a string, the
  // expression `fn`; a promise it returns is awaited.
  evaluate(fn, arg) {
    const script = typeof fn === 'string' ? `return (${fn});` : `return (${fn.toString()})(arguments[0]);`;
    return this.send('POST', '/execute/sync', {script, args: [arg === undefined ? null : arg]});
  }

  on() {}

  async setViewport({width, height}) {
    if (!this.chrome) {
      this.chrome = await this.evaluate(() => [outerWidth - innerWidth, outerHeight - innerHeight]);
    }
    await this.send('POST', '/window/rect', {width: width + this.chrome[0], height: height + this.chrome[1]});
  }

  goto(url) {
    return this.send('POST', '/url', {url});
  }

  reload() {
    return this.send('POST', '/refresh', {});
  }

  // A PNG of the whole viewport, as base64. (WebKit's screenshot of an
  // element misses its transform.)
  get shootsViewportOnly() {
    return true;
  }

  screenshot() {
    return this.send('GET', '/screenshot');
  }

  actions(actions) {
    return this.send('POST', '/actions', {actions});
  }

  click(x, y) {
    return this.actions([{
      type: 'pointer', id: 'mouse', parameters: {pointerType: 'mouse'},
      actions: [{type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport'},
                {type: 'pointerDown', button: 0}, {type: 'pointerUp', button: 0}],
    }]);
  }

  close() {}
}

class Browser {
  constructor(driver, base, id) {
    this.driver = driver;
    this.base = base;
    this.id = id;
    this.page = new Page(this);
  }

  send(method, path, body) {
    return command(this.base, method, `/session/${this.id}${path}`, body);
  }

  async newPage() {
    return this.page;
  }

  async close() {
    try {
      await command(this.base, 'DELETE', `/session/${this.id}`);
    } finally {
      this.driver.kill();
    }
  }
}

async function launchWebKit({webgl = true} = {}) {
  const port = await freePort();
  const driver = childProcess.spawn(kDriver, [`--port=${port}`], {stdio: ['ignore', 'ignore', 'inherit']});
  const base = `http://127.0.0.1:${port}`;
  try {
    await driverReady(base, driver);
    const args = ['--automation'];
    if (!webgl) args.push('--enable-webgl=false');
    const {sessionId} = await command(base, 'POST', '/session', {
      capabilities: {alwaysMatch: {'webkitgtk:browserOptions': {binary: kMiniBrowser, args}}},
    });
    return new Browser(driver, base, sessionId);
  } catch (error) {
    driver.kill();
    throw error;
  }
}

module.exports = {launchWebKit};
