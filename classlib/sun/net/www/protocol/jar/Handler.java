package sun.net.www.protocol.jar;

import java.io.IOException;
import java.net.MalformedURLException;
import java.net.URL;
import java.net.URLConnection;
import java.net.URLStreamHandler;

/** The jar protocol: jar:&lt;url of the archive&gt;!/{entry}. */
public class Handler extends URLStreamHandler {
    protected URLConnection openConnection(URL u) throws IOException {
        return new JarURLConnection(u);
    }

    /** The index of the '/' of the last "!/"; -1 when there is none. */
    private static int indexOfBangSlash(String spec) {
        int bang = spec.length();
        while ((bang = spec.lastIndexOf('!', bang)) != -1) {
            if (bang != spec.length() - 1 && spec.charAt(bang + 1) == '/') return bang + 1;
            bang--;
        }
        return -1;
    }

    protected void parseURL(URL url, String spec, int start, int limit) {
        String file = null;
        String ref = null;
        int refPos = spec.indexOf('#', limit);
        boolean refOnly = refPos == start;
        if (refPos > -1) {
            ref = spec.substring(refPos + 1, spec.length());
            if (refOnly) file = url.getFile();
        }
        boolean absoluteSpec = spec.length() >= 4 && spec.substring(0, 4).equalsIgnoreCase("jar:");
        spec = spec.substring(start, limit);
        if (absoluteSpec) {
            file = parseAbsoluteSpec(spec);
        } else if (!refOnly) {
            file = parseContextSpec(url, spec);
            int bangSlash = indexOfBangSlash(file);
            file = file.substring(0, bangSlash) + canonize(file.substring(bangSlash));
        }
        String path = file;
        String query = null;
        int q = file.lastIndexOf('?');
        if (q != -1) {
            query = file.substring(q + 1);
            path = file.substring(0, q);
        }
        setURL(url, "jar", "", -1, null, null, path, query, ref);
    }

    private static String parseAbsoluteSpec(String spec) {
        int index = indexOfBangSlash(spec);
        if (index == -1) throw new NullPointerException("no !/ in spec");
        try {
            new URL(spec.substring(0, index - 1));
        } catch (MalformedURLException e) {
            throw new NullPointerException("invalid url: " + spec + " (" + e + ")");
        }
        return spec;
    }

    private static String parseContextSpec(URL url, String spec) {
        String ctxFile = url.getFile();
        if (spec.startsWith("/")) {
            int bangSlash = indexOfBangSlash(ctxFile);
            if (bangSlash == -1) throw new NullPointerException("malformed context url:" + url + ": no !/");
            ctxFile = ctxFile.substring(0, bangSlash);
        }
        if (!ctxFile.endsWith("/") && !spec.startsWith("/")) {
            int lastSlash = ctxFile.lastIndexOf('/');
            if (lastSlash == -1) throw new NullPointerException("malformed context url:" + url);
            ctxFile = ctxFile.substring(0, lastSlash + 1);
        }
        return ctxFile + spec;
    }

    /** The entry path without "." and ".." segments. */
    static String canonize(String file) {
        int i;
        int lim;
        while ((i = file.indexOf("/../")) >= 0) {
            if ((lim = file.lastIndexOf('/', i - 1)) >= 0) {
                file = file.substring(0, lim) + file.substring(i + 3);
            } else {
                file = file.substring(i + 3);
            }
        }
        while ((i = file.indexOf("/./")) >= 0) file = file.substring(0, i) + file.substring(i + 2);
        while (file.endsWith("/..")) {
            i = file.indexOf("/..");
            if ((lim = file.lastIndexOf('/', i - 1)) >= 0) {
                file = file.substring(0, lim + 1);
            } else {
                file = file.substring(0, i);
            }
        }
        if (file.endsWith("/.")) file = file.substring(0, file.length() - 1);
        return file;
    }
}
