package com.vantri.kelvra.xml;

import java.io.ByteArrayOutputStream;
import java.io.File;
import java.io.FileInputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.Reader;
import java.net.MalformedURLException;
import java.net.URL;
import java.nio.ByteBuffer;
import java.nio.CharBuffer;
import java.nio.charset.CharacterCodingException;
import java.nio.charset.Charset;
import java.nio.charset.CharsetDecoder;
import java.nio.charset.CodingErrorAction;
import org.xml.sax.InputSource;

/**
 * The text of one XML entity: its characters, decoded from bytes by byte order mark, encoding
 * declaration or the input's own encoding, with every line end turned into a line feed.
 */
final class XmlInput {
    /** Thrown when the input's bytes or encoding name are wrong; the parser reports it as a fatal error. */
    static final class BadEncoding extends Exception {
        private static final long serialVersionUID = 1L;

        BadEncoding(String message) {
            super(message);
        }
    }

    final char[] text;
    final int length;
    final String encoding;

    private XmlInput(char[] text, int length, String encoding) {
        this.text = text;
        this.length = length;
        this.encoding = encoding;
    }

    static XmlInput read(InputSource source) throws IOException, BadEncoding {
        Reader reader = source.getCharacterStream();
        if (reader != null) {
            StringBuilder b = new StringBuilder();
            char[] chunk = new char[8192];
            int n;
            while ((n = reader.read(chunk)) > 0) {
                b.append(chunk, 0, n);
            }
            return normalized(b, source.getEncoding() != null ? source.getEncoding() : "UTF-16");
        }
        InputStream in = source.getByteStream();
        boolean close = false;
        if (in == null) {
            String systemId = source.getSystemId();
            if (systemId == null) {
                throw new IllegalArgumentException("InputSource has neither a stream nor a system identifier");
            }
            in = open(systemId);
            close = true;
        }
        try {
            ByteArrayOutputStream bytes = new ByteArrayOutputStream();
            byte[] chunk = new byte[8192];
            int n;
            while ((n = in.read(chunk)) > 0) {
                bytes.write(chunk, 0, n);
            }
            return decode(bytes.toByteArray(), source.getEncoding());
        } finally {
            if (close) {
                in.close();
            }
        }
    }

    /** Opens a system identifier: a URL, or a file name when it is not one. */
    static InputStream open(String systemId) throws IOException {
        try {
            return new URL(systemId).openStream();
        } catch (MalformedURLException e) {
            return new FileInputStream(new File(systemId));
        }
    }

    static XmlInput ofString(String s) {
        return normalized(new StringBuilder(s), "UTF-16");
    }

    private static XmlInput decode(byte[] b, String given) throws BadEncoding {
        int n = b.length;
        int skip = 0;
        String name;
        if (n >= 3 && (b[0] & 0xFF) == 0xEF && (b[1] & 0xFF) == 0xBB && (b[2] & 0xFF) == 0xBF) {
            name = "UTF-8";
            skip = 3;
        } else if (n >= 2 && (b[0] & 0xFF) == 0xFE && (b[1] & 0xFF) == 0xFF) {
            name = "UTF-16BE";
            skip = 2;
        } else if (n >= 2 && (b[0] & 0xFF) == 0xFF && (b[1] & 0xFF) == 0xFE) {
            name = "UTF-16LE";
            skip = 2;
        } else if (n >= 4 && b[0] == 0 && b[1] == '<' && b[2] == 0 && b[3] == '?') {
            name = "UTF-16BE";
        } else if (n >= 4 && b[0] == '<' && b[1] == 0 && b[2] == '?' && b[3] == 0) {
            name = "UTF-16LE";
        } else {
            name = given != null ? given : declaredEncoding(b);
            if (name == null) {
                name = "UTF-8";
            }
        }
        // The input encoding reported is the one the first bytes show, before any declaration is read.
        String reported = given != null || skip > 0 || name.startsWith("UTF-16") ? name : "UTF-8";
        Charset charset;
        try {
            charset = Charset.forName(name);
        } catch (RuntimeException e) {
            throw new BadEncoding("Invalid encoding name \"" + name + "\".");
        }
        CharsetDecoder decoder = charset.newDecoder()
                .onMalformedInput(CodingErrorAction.REPORT)
                .onUnmappableCharacter(CodingErrorAction.REPORT);
        CharBuffer chars;
        try {
            chars = decoder.decode(ByteBuffer.wrap(b, skip, n - skip));
        } catch (CharacterCodingException e) {
            if (charset.name().equals("UTF-8")) {
                throw new BadEncoding(utf8Error(b, skip));
            }
            throw new BadEncoding("Input is not a valid " + charset.name() + " byte sequence.");
        }
        StringBuilder s = new StringBuilder(chars.remaining());
        s.append(chars);
        return normalized(s, reported);
    }

    /** The text of the first malformed UTF-8 sequence's complaint: which byte of how long a sequence. */
    private static String utf8Error(byte[] b, int from) {
        int i = from;
        while (i < b.length) {
            int c = b[i] & 0xFF;
            int len = c < 0x80 ? 1 : c >= 0xC2 && c < 0xE0 ? 2 : c >= 0xE0 && c < 0xF0 ? 3 : c >= 0xF0 && c < 0xF5 ? 4 : 0;
            if (len == 0) {
                return "Invalid byte 1 of 1-byte UTF-8 sequence.";
            }
            for (int k = 1; k < len; k++) {
                if (i + k >= b.length || (b[i + k] & 0xC0) != 0x80) {
                    return "Invalid byte " + (k + 1) + " of " + len + "-byte UTF-8 sequence.";
                }
            }
            i += len;
        }
        return "Invalid byte 1 of 1-byte UTF-8 sequence.";
    }

    /** The encoding an ASCII-compatible XML declaration at the start of the bytes names, or null. */
    private static String declaredEncoding(byte[] b) {
        if (b.length < 6 || b[0] != '<' || b[1] != '?' || b[2] != 'x' || b[3] != 'm' || b[4] != 'l') {
            return null;
        }
        int end = Math.min(b.length, 512);
        StringBuilder head = new StringBuilder();
        for (int i = 0; i < end; i++) {
            char c = (char) (b[i] & 0xFF);
            head.append(c);
            if (c == '>') {
                break;
            }
        }
        String s = head.toString();
        int at = s.indexOf("encoding");
        if (at < 0) {
            return null;
        }
        int i = at + 8;
        while (i < s.length() && isSpace(s.charAt(i))) {
            i++;
        }
        if (i >= s.length() || s.charAt(i) != '=') {
            return null;
        }
        i++;
        while (i < s.length() && isSpace(s.charAt(i))) {
            i++;
        }
        if (i >= s.length() || (s.charAt(i) != '"' && s.charAt(i) != '\'')) {
            return null;
        }
        int close = s.indexOf(s.charAt(i), i + 1);
        return close < 0 ? null : s.substring(i + 1, close);
    }

    static boolean isSpace(char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r';
    }

    private static XmlInput normalized(StringBuilder s, String encoding) {
        int n = s.length();
        char[] out = new char[n];
        int j = 0;
        for (int i = 0; i < n; i++) {
            char c = s.charAt(i);
            if (c == '\r') {
                out[j++] = '\n';
                if (i + 1 < n && s.charAt(i + 1) == '\n') {
                    i++;
                }
            } else {
                out[j++] = c;
            }
        }
        return new XmlInput(out, j, encoding);
    }
}
