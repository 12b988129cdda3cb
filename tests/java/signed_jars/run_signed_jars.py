#!/usr/bin/env python3
"""Signed jars made by the JDK's keytool and jarsigner, read on the VM and on the JDK: an intact jar,
one with a changed entry, one with a changed manifest section, one with a changed signature file and one with an
unsigned entry added; each also read by a URL class loader, whose classes have the jar's signers.
The two outputs must be the same.

Usage: run_signed_jars.py --src DIR --work DIR --javac JAVAC --java JAVA --bootclasspath CLASSES --vm VM
"""
import argparse
import difflib
import os
import secrets
import shutil
import subprocess
import sys
import zipfile


def run(cmd, **kw):
    p = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, timeout=240, **kw)
    if p.returncode != 0:
        sys.stderr.write('failed (%d): %s\n%s%s' % (p.returncode, ' '.join(cmd), p.stdout, p.stderr))
        sys.exit(1)
    return p.stdout


def tool(java, name):
    """The JDK tool next to the java launcher (through symbolic links), or None."""
    real = os.path.realpath(shutil.which(java) or java)
    path = os.path.join(os.path.dirname(real), name)
    return path if os.path.exists(path) else shutil.which(name)


def rewrite(src, dst, change):
    """Copies the archive, passing each (name, data) through change; change may add entries."""
    with zipfile.ZipFile(src) as zin, zipfile.ZipFile(dst, 'w', zipfile.ZIP_DEFLATED) as zout:
        for info in zin.infolist():
            data = change(info.filename, zin.read(info.filename))
            zout.writestr(info, data)
        for name, data in change(None, None) or []:
            zout.writestr(name, data)


def main():
    ap = argparse.ArgumentParser()
    for name in ('src', 'work', 'javac', 'java', 'bootclasspath', 'vm'):
        ap.add_argument('--' + name, required=True)
    a = ap.parse_args()
    keytool, jarsigner = tool(a.java, 'keytool'), tool(a.java, 'jarsigner')
    if not keytool or not jarsigner:
        print('signed jars: keytool or jarsigner not found next to %s; skipped' % a.java)
        sys.exit(77)
    shutil.rmtree(a.work, ignore_errors=True)
    classes = os.path.join(a.work, 'classes')
    fixtures = os.path.join(a.work, 'fixtures')
    os.makedirs(classes)
    os.makedirs(fixtures)
    run([a.javac, '-source', '8', '-target', '8', '-Xlint:-options', '-bootclasspath', a.bootclasspath,
         '-d', classes, os.path.join(a.src, 'Main.java')])

    # a key pair made for this run only, in a keystore with a password made for this run only
    password = secrets.token_hex(16)
    keystore = os.path.join(a.work, 'keys.p12')
    store = ['-keystore', keystore, '-storetype', 'PKCS12', '-storepass', password]
    run([keytool, '-genkeypair', '-alias', 'signer', '-keyalg', 'RSA', '-keysize', '2048',
         '-sigalg', 'SHA256withRSA', '-validity', '3650', '-keypass', password,
         '-dname', 'CN=Test Signer, OU=Builds, O=Example Org, L=Town, ST=State, C=US'] + store)
    run([keytool, '-exportcert', '-rfc', '-alias', 'signer', '-file', os.path.join(fixtures, 'signer.pem')] + store)
    run([keytool, '-exportcert', '-alias', 'signer', '-file', os.path.join(fixtures, 'signer.der')] + store)

    tree = os.path.join(a.work, 'tree')
    os.makedirs(os.path.join(tree, 'data'))
    with open(os.path.join(tree, 'data', 'words.txt'), 'w') as f:
        f.write(''.join('word %d\n' % i for i in range(3000)))
    with open(os.path.join(tree, 'data', 'small.txt'), 'w') as f:
        f.write('small entry\n')
    with open(os.path.join(tree, 'top.txt'), 'w') as f:
        f.write('top level\n')
    plain = os.path.join(a.work, 'plain.jar')
    with zipfile.ZipFile(plain, 'w', zipfile.ZIP_DEFLATED) as z:
        z.writestr('META-INF/MANIFEST.MF', 'Manifest-Version: 1.0\r\nCreated-By: test\r\n\r\n')
        for name in ('data/', 'data/words.txt', 'data/small.txt', 'top.txt'):
            path = os.path.join(tree, name)
            if name.endswith('/'):
                z.writestr(name, b'')
            else:
                z.write(path, name)
        z.write(os.path.join(classes, 'Main.class'), 'Main.class')   # a class a URL class loader defines
    signed = os.path.join(fixtures, 'signed.jar')
    run([jarsigner, '-digestalg', 'SHA-256', '-sigalg', 'SHA256withRSA', '-signedjar', signed,
         '-keypass', password] + store[:2] + store[4:] + [plain, 'signer'])

    def tamper_entry(name, data):
        if name == 'data/small.txt':
            return b'SMALL ENTRY\n'
        return data
    rewrite(signed, os.path.join(fixtures, 'tampered-entry.jar'), tamper_entry)

    def tamper_manifest(name, data):
        if name == 'META-INF/MANIFEST.MF':
            lines = data.decode('utf-8').split('\r\n')
            at = lines.index('Name: data/small.txt')
            digest = lines[at + 1]
            key, value = digest.split(': ', 1)
            lines[at + 1] = key + ': ' + value[::-1]
            return '\r\n'.join(lines).encode('utf-8')
        return data
    rewrite(signed, os.path.join(fixtures, 'tampered-manifest.jar'), tamper_manifest)

    def tamper_signature_file(name, data):
        if name is not None and name.upper().endswith('.SF'):
            return data.replace(b'Signature-Version: 1.0', b'Signature-Version: 1.1')
        return data
    rewrite(signed, os.path.join(fixtures, 'tampered-signature.jar'), tamper_signature_file)

    def add_unsigned(name, data):
        if name is None:
            return [('extra/unsigned.txt', b'added after signing\n')]
        return data
    rewrite(signed, os.path.join(fixtures, 'unsigned-added.jar'), add_unsigned)

    vm_out = run([a.vm, '-cp', classes, 'Main', fixtures])
    jdk_out = run([a.java, '-cp', classes, 'Main', fixtures])
    if vm_out != jdk_out:
        print('the VM (+) and the JDK (-) differ:')
        sys.stdout.writelines(difflib.unified_diff(jdk_out.splitlines(True), vm_out.splitlines(True), 'JDK', 'VM'))
        sys.exit(1)
    print(vm_out)
    print('signed jars: the VM and the JDK agree')


if __name__ == '__main__':
    main()
