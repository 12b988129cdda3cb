package java.util.jar;

import java.io.FilterInputStream;
import java.io.IOException;
import java.io.InputStream;
import java.nio.charset.StandardCharsets;
import java.security.CodeSigner;
import java.security.GeneralSecurityException;
import java.security.MessageDigest;
import java.security.NoSuchAlgorithmException;
import java.util.ArrayList;
import java.util.Base64;
import java.util.HashMap;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Locale;
import java.util.Map;
import sun.security.util.SignedBlock;

/**
 * The signatures of a signed jar. Each signature file META-INF/X.SF is checked with its block file
 * (X.RSA): the block's signature over the .SF, then the .SF's digest of the whole manifest or, when
 * that does not match, of each manifest section it names. An entry whose section is signed is
 * checked as it is read: at its end its digests must be those of its manifest section, and only
 * then does it have signers.
 */
final class JarVerification {
    /** A section of a manifest or signature file: its bytes and its headers. */
    static final class Section {
        final int start;
        final int end;
        final Map<String, String> headers = new LinkedHashMap<>();

        Section(int start, int end) {
            this.start = start;
            this.end = end;
        }
    }

    private final byte[] manifest;
    private final List<Section> manifestSections;
    private final Map<String, Section> manifestByName = new HashMap<>();
    private final Map<String, byte[]> signatureFiles = new HashMap<>();
    private final Map<String, byte[]> blockFiles = new HashMap<>();
    /** Signers of the entries that a verified signature file signs. */
    private final Map<String, CodeSigner[]> signed = new HashMap<>();
    /** Signers of the entries read to their end with the right digests. */
    private final Map<String, CodeSigner[]> verified = new HashMap<>();

    JarVerification(byte[] manifest) throws IOException {
        this.manifest = manifest;
        manifestSections = sections(manifest);
        for (int i = 1; i < manifestSections.size(); i++) {
            Section s = manifestSections.get(i);
            String name = s.headers.get("Name");
            if (name != null) {
                manifestByName.put(name, s);
            }
        }
    }

    /** Whether the entry is a signature file or a signature block directly in META-INF. */
    static boolean isSignatureFile(String name) {
        String upper = name.toUpperCase(Locale.ENGLISH);
        if (!upper.startsWith("META-INF/") || upper.indexOf('/', 9) >= 0) {
            return false;
        }
        return upper.endsWith(".SF") || upper.endsWith(".RSA") || upper.endsWith(".DSA") || upper.endsWith(".EC");
    }

    /**
     * Takes the bytes of a signature file or block; once both of a pair are there, checks them.
     * SecurityException when the signature or a signed section does not verify.
     */
    void addSignatureFile(String name, byte[] data) {
        String upper = name.toUpperCase(Locale.ENGLISH);
        String base = upper.substring(9, upper.lastIndexOf('.'));
        if (upper.endsWith(".SF")) {
            signatureFiles.put(base, data);
        } else {
            blockFiles.put(base, data);
        }
        if (signatureFiles.containsKey(base) && blockFiles.containsKey(base)) {
            process(base, signatureFiles.get(base), blockFiles.get(base));
        }
    }

    private void process(String base, byte[] sf, byte[] block) {
        CodeSigner[] signers;
        try {
            signers = SignedBlock.verify(block, sf);
        } catch (IOException | GeneralSecurityException e) {
            // A signature that does not verify, a block that cannot be read or one using an
            // algorithm not built here: nothing counts as signed by it.
            return;
        }
        List<Section> sfSections;
        try {
            sfSections = sections(sf);
        } catch (IOException e) {
            return;
        }
        Section main = sfSections.get(0);
        boolean manifestSigned = digestsMatch(main.headers, "-Digest-Manifest", manifest, 0, manifest.length);
        if (!manifestSigned && manifestSections.size() > 0) {
            Section mainAttributes = manifestSections.get(0);
            if (hasDigest(main.headers, "-Digest-Manifest-Main-Attributes")
                    && !digestsMatch(main.headers, "-Digest-Manifest-Main-Attributes", manifest,
                                     mainAttributes.start, mainAttributes.end)) {
                throw new SecurityException("Invalid signature file digest for Manifest main attributes");
            }
        }
        for (int i = 1; i < sfSections.size(); i++) {
            Map<String, String> headers = sfSections.get(i).headers;
            String name = headers.get("Name");
            if (name == null) {
                continue;
            }
            if (manifestSigned || verifySection(headers, name)) {
                if (name.startsWith("./")) {
                    name = name.substring(2);
                }
                if (name.startsWith("/")) {
                    name = name.substring(1);
                }
                addSigners(name, signers);
            }
        }
    }

    private void addSigners(String name, CodeSigner[] signers) {
        CodeSigner[] old = signed.get(name);
        if (old == null) {
            signed.put(name, signers);
            return;
        }
        CodeSigner[] both = java.util.Arrays.copyOf(old, old.length + signers.length);
        System.arraycopy(signers, 0, both, old.length, signers.length);
        signed.put(name, both);
    }

    /** Whether the .SF section's digests are those of the manifest section (the blank line that ends it left out, too). */
    private boolean verifySection(Map<String, String> headers, String name) {
        Section s = manifestByName.get(name);
        if (s == null) {
            throw new SecurityException("no manifest section for signature file entry " + name);
        }
        boolean one = false;
        for (Map.Entry<String, String> h : headers.entrySet()) {
            String algorithm = digestAlgorithm(h.getKey(), "-Digest");
            MessageDigest md = algorithm == null ? null : digestOf(algorithm);
            if (md == null) {
                continue;
            }
            byte[] expected = decode(h.getValue());
            boolean ok = MessageDigest.isEqual(expected, digest(md, manifest, s.start, s.end))
                    || MessageDigest.isEqual(expected, digest(md, manifest, s.start, withoutBlankLine(s)));
            if (!ok) {
                throw new SecurityException("invalid " + algorithm + " signature file digest for " + name);
            }
            one = true;
        }
        return one;
    }

    /** The end of the section without the blank line that closes it. */
    private int withoutBlankLine(Section s) {
        int e = s.end;
        if (e - 2 >= s.start && manifest[e - 2] == '\r' && manifest[e - 1] == '\n') {
            return e - 2;
        }
        if (e - 1 >= s.start && (manifest[e - 1] == '\n' || manifest[e - 1] == '\r')) {
            return e - 1;
        }
        return e;
    }

    private static boolean hasDigest(Map<String, String> headers, String suffix) {
        for (String key : headers.keySet()) {
            if (digestAlgorithm(key, suffix) != null) {
                return true;
            }
        }
        return false;
    }

    /** Whether some digest header with the suffix matches and none of a known algorithm differs. */
    private static boolean digestsMatch(Map<String, String> headers, String suffix, byte[] data, int from, int to) {
        boolean matched = false;
        for (Map.Entry<String, String> h : headers.entrySet()) {
            String algorithm = digestAlgorithm(h.getKey(), suffix);
            MessageDigest md = algorithm == null ? null : digestOf(algorithm);
            if (md != null) {
                if (!MessageDigest.isEqual(decode(h.getValue()), digest(md, data, from, to))) {
                    return false;
                }
                matched = true;
            }
        }
        return matched;
    }

    /** "SHA-256" of "SHA-256-Digest" with the suffix "-Digest"; null for other headers. */
    private static String digestAlgorithm(String key, String suffix) {
        if (key.length() <= suffix.length() || !key.regionMatches(true, key.length() - suffix.length(), suffix, 0,
                                                                   suffix.length())) {
            return null;
        }
        return key.substring(0, key.length() - suffix.length());
    }

    private static MessageDigest digestOf(String algorithm) {
        try {
            return MessageDigest.getInstance(algorithm);
        } catch (NoSuchAlgorithmException e) {
            return null;
        }
    }

    private static byte[] digest(MessageDigest md, byte[] data, int from, int to) {
        md.reset();
        md.update(data, from, to - from);
        return md.digest();
    }

    private static byte[] decode(String base64) {
        try {
            return Base64.getMimeDecoder().decode(base64);
        } catch (IllegalArgumentException e) {
            return new byte[0];
        }
    }

    /** Whether some signature file was verified, so that entries are checked as they are read. */
    boolean anySigned() {
        return !signed.isEmpty();
    }

    /** The signers of an entry that was read to its end and matched its digests; null otherwise. */
    CodeSigner[] verifiedSigners(String name) {
        synchronized (verified) {
            return verified.get(name);
        }
    }

    /**
     * The stream of a signed entry that checks the entry's manifest digests when it reaches the end
     * (and then gives the entry its signers); the stream itself for any other entry.
     */
    InputStream verifying(InputStream in, JarEntry entry) {
        final Check check = checkFor(entry);
        if (check == null) {
            return in;
        }
        return new FilterInputStream(in) {
            public int read() throws IOException {
                byte[] one = new byte[1];
                int n = read(one, 0, 1);
                return n == -1 ? -1 : one[0] & 0xff;
            }

            public int read(byte[] b, int off, int len) throws IOException {
                if (check.done) {
                    return -1;
                }
                int n = in.read(b, off, len);
                check.read(b, off, n);
                return n;
            }

            public long skip(long n) throws IOException {
                byte[] buf = new byte[(int) Math.min(Math.max(n, 0), 8192)];
                long left = n;
                while (left > 0) {
                    int got = read(buf, 0, (int) Math.min(left, buf.length));
                    if (got < 0) {
                        break;
                    }
                    left -= got;
                }
                return n - Math.max(left, 0);
            }

            public boolean markSupported() {
                return false;
            }
        };
    }

    /** The digest check of a signed entry with digests in its manifest section; null for any other. */
    Check checkFor(JarEntry entry) {
        String name = entry.getName();
        CodeSigner[] signers = signed.get(name);
        Section section = manifestByName.get(name);
        if (signers == null || section == null) {
            return null;
        }
        Check check = new Check(entry, signers);
        for (Map.Entry<String, String> h : section.headers.entrySet()) {
            String algorithm = digestAlgorithm(h.getKey(), "-Digest");
            MessageDigest md = algorithm == null ? null : digestOf(algorithm);
            if (md != null) {
                check.algorithms.add(algorithm);
                check.digests.add(md);
                check.expected.add(decode(h.getValue()));
            }
        }
        return check.digests.isEmpty() ? null : check;
    }

    /** Digests an entry as it is read; checks the digests at its end. */
    final class Check {
        private final JarEntry entry;
        private final CodeSigner[] signers;
        private final List<String> algorithms = new ArrayList<>();
        private final List<MessageDigest> digests = new ArrayList<>();
        private final List<byte[]> expected = new ArrayList<>();
        boolean done;

        Check(JarEntry entry, CodeSigner[] signers) {
            this.entry = entry;
            this.signers = signers;
        }

        /** The result n of a read into b at off: bytes to digest, or -1 at the end of the entry. */
        void read(byte[] b, int off, int n) {
            if (n > 0) {
                for (MessageDigest md : digests) {
                    md.update(b, off, n);
                }
            } else if (n == -1 && !done) {
                finish();
            }
        }

        /** At the end of the entry: SecurityException unless every digest matches. */
        private void finish() {
            done = true;
            for (int i = 0; i < digests.size(); i++) {
                if (!MessageDigest.isEqual(digests.get(i).digest(), expected.get(i))) {
                    throw new SecurityException(algorithms.get(i) + " digest error for " + entry.getName());
                }
            }
            entry.setSigners(signers);
            synchronized (verified) {
                verified.put(entry.getName(), signers);
            }
        }
    }

    /** The sections of a manifest-format file, each with its bytes up to and including its closing blank line. */
    static List<Section> sections(byte[] b) throws IOException {
        List<Section> list = new ArrayList<>();
        int pos = 0;
        Section current = null;
        String lastKey = null;
        while (pos < b.length) {
            int end = pos;
            while (end < b.length && b[end] != '\n' && b[end] != '\r') {
                end++;
            }
            String text = new String(b, pos, end - pos, StandardCharsets.UTF_8);
            int next = end < b.length && b[end] == '\r' && end + 1 < b.length && b[end + 1] == '\n' ? end + 2
                    : Math.min(end + 1, b.length);
            if (current == null) {
                current = new Section(pos, -1);
            }
            if (text.isEmpty()) {
                list.add(copy(current, next));
                current = null;
                lastKey = null;
            } else if (text.charAt(0) == ' ') {
                if (lastKey == null) {
                    throw new IOException("invalid manifest format");
                }
                current.headers.put(lastKey, current.headers.get(lastKey) + text.substring(1));
            } else {
                int colon = text.indexOf(": ");
                if (colon < 0) {
                    throw new IOException("invalid header field");
                }
                lastKey = text.substring(0, colon);
                current.headers.put(lastKey, text.substring(colon + 2));
            }
            pos = next;
        }
        if (current != null) {
            list.add(copy(current, b.length));
        }
        if (list.isEmpty()) {
            list.add(new Section(0, 0));
        }
        return list;
    }

    private static Section copy(Section s, int end) {
        Section c = new Section(s.start, end);
        c.headers.putAll(s.headers);
        return c;
    }
}
