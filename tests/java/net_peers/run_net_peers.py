#!/usr/bin/env python3
"""Stream sockets between this VM and the installed JDK over loopback (a server on each side), and
HttpURLConnection on this VM fetching files from Python's http.server (HTTP/1.0, fixed lengths) and
from a small HTTP/1.1 server of this script (keep-alive, chunked and fixed-length bodies); the
fetched bytes must equal the files'.

Usage: run_net_peers.py --src DIR --work DIR --javac JAVAC --java JAVA --bootclasspath CLASSES --vm VM
"""
import argparse
import http.server
import os
import shutil
import socketserver
import subprocess
import sys
import threading
import time

TIMEOUT = 60


def fail(message):
    sys.stderr.write(message + '\n')
    sys.exit(1)


def start(cmd):
    return subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)


def finish(proc, what):
    try:
        out, err = proc.communicate(timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        proc.kill()
        out, err = proc.communicate()
        fail('%s did not end within %d s\n%s%s' % (what, TIMEOUT, out, err))
    if proc.returncode != 0:
        fail('%s failed (%d)\n%s%s' % (what, proc.returncode, out, err))
    return out


def wait_for_port(path, proc, what):
    deadline = time.time() + TIMEOUT
    while time.time() < deadline:
        if os.path.exists(path):
            with open(path) as f:
                return f.read().strip()
        if proc.poll() is not None:
            fail('%s ended before it listened\n%s%s' % (what, *proc.communicate()))
        time.sleep(0.05)
    proc.kill()
    fail('%s did not listen within %d s' % (what, TIMEOUT))


def conversation(server_cmd, client_cmd, work, name):
    port_file = os.path.join(work, name + '.port')
    server = start(server_cmd + ['server', port_file])
    port = wait_for_port(port_file, server, name + ' server')
    client_out = finish(start(client_cmd + ['client', port]), name + ' client')
    server_out = finish(server, name + ' server')
    expected_client = 'client: 200 answers right, checksum equal\n'
    expected_server = 'server: 200 lines, block 1048576 bytes, then -1\n'
    if client_out != expected_client or server_out != expected_server:
        fail('%s: client said %r, server said %r' % (name, client_out, server_out))
    print('%s: %s%s' % (name, client_out.strip(), ', ' + server_out.strip()))


class KeepAliveHandler(http.server.BaseHTTPRequestHandler):
    """HTTP/1.1 with keep-alive: /chunked/NAME sends the file chunked, /fixed/NAME with a length."""
    protocol_version = 'HTTP/1.1'
    root = None
    connections = set()

    def log_message(self, *args):
        pass

    def do_GET(self):
        KeepAliveHandler.connections.add(self.client_address)
        kind, _, name = self.path.lstrip('/').partition('/')
        path = os.path.join(self.root, name)
        if not os.path.isfile(path):
            body = b'not here\n'
            self.send_response(404)
            self.send_header('Content-Length', str(len(body)))
            self.end_headers()
            self.wfile.write(body)
            return
        with open(path, 'rb') as f:
            data = f.read()
        self.send_response(200)
        self.send_header('Content-Type', 'application/octet-stream')
        if kind == 'chunked':
            self.send_header('Transfer-Encoding', 'chunked')
            self.end_headers()
            for i in range(0, len(data), 7000):
                piece = data[i:i + 7000]
                self.wfile.write(b'%x\r\n%s\r\n' % (len(piece), piece))
            self.wfile.write(b'0\r\n\r\n')
        else:
            self.send_header('Content-Length', str(len(data)))
            self.end_headers()
            self.wfile.write(data)


def main():
    ap = argparse.ArgumentParser()
    for name in ('src', 'work', 'javac', 'java', 'bootclasspath', 'vm'):
        ap.add_argument('--' + name, required=True)
    a = ap.parse_args()
    shutil.rmtree(a.work, ignore_errors=True)
    classes = os.path.join(a.work, 'classes')
    os.makedirs(classes)
    subprocess.run([a.javac, '-source', '8', '-target', '8', '-Xlint:-options', '-bootclasspath', a.bootclasspath,
                    '-d', classes, os.path.join(a.src, 'NetPeer.java')], check=True, timeout=TIMEOUT)
    vm = [a.vm, '-cp', classes, 'NetPeer']
    jdk = [a.java, '-cp', classes, 'NetPeer']
    conversation(vm, jdk, a.work, 'server on the VM, client on the JDK')
    conversation(jdk, vm, a.work, 'server on the JDK, client on the VM')

    files = os.path.join(a.work, 'files')
    os.makedirs(files)
    contents = {'big.bin': bytes((i * 131 + (i >> 9)) & 0xff for i in range(300000)),
                'small.txt': b'hello from http.server\n', 'empty.txt': b''}
    for name, data in contents.items():
        with open(os.path.join(files, name), 'wb') as f:
            f.write(data)
    fetched = os.path.join(a.work, 'fetched')
    os.makedirs(fetched)

    # Python's own file server, as a separate process on a port it picks.
    server = subprocess.Popen([sys.executable, '-u', '-m', 'http.server', '0', '--bind', '127.0.0.1',
                               '--directory', files], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    try:
        line = server.stdout.readline()   # "Serving HTTP on 127.0.0.1 port N (...)"
        port = line.split(' port ')[1].split()[0]
        args = []
        for name in sorted(contents):
            args += ['http://127.0.0.1:%s/%s' % (port, name), os.path.join(fetched, 'plain-' + name)]
        args += ['http://127.0.0.1:%s/missing.txt' % port, os.path.join(fetched, 'missing')]
        out = finish(start(vm + ['get'] + args), 'HTTP client on the VM (http.server)')
    finally:
        server.kill()
        server.wait()
    print(out.strip())

    # HTTP/1.1 with keep-alive and chunked bodies.
    KeepAliveHandler.root = files
    httpd = socketserver.ThreadingTCPServer(('127.0.0.1', 0), KeepAliveHandler)
    httpd.daemon_threads = True
    threading.Thread(target=httpd.serve_forever, daemon=True).start()
    try:
        port = httpd.server_address[1]
        args = []
        for kind in ('chunked', 'fixed'):
            for name in sorted(contents):
                args += ['http://127.0.0.1:%d/%s/%s' % (port, kind, name), os.path.join(fetched, kind + '-' + name)]
        out = finish(start(vm + ['get'] + args), 'HTTP client on the VM (HTTP/1.1)')
    finally:
        httpd.shutdown()
    print(out.strip())
    if len(KeepAliveHandler.connections) != 1:
        fail('%d connections for %d requests: keep-alive did not reuse the connection'
             % (len(KeepAliveHandler.connections), 2 * len(contents)))

    for name, data in contents.items():
        for kind in ('plain', 'chunked', 'fixed'):
            with open(os.path.join(fetched, kind + '-' + name), 'rb') as f:
                if f.read() != data:
                    fail('%s %s: the fetched bytes differ from the file' % (kind, name))
    print('net peers: both directions and %d HTTP fetches agree' % (3 * len(contents) + 1))


if __name__ == '__main__':
    main()
