package com.vantri.kelvra.imageio;

import java.awt.image.BufferedImage;
import java.awt.image.IndexColorModel;

/** What the codecs ask of an image: its kind of pixels and its palette. */
final class Pixels {
    private Pixels() {
    }

    /** Whether an indexed image's palette is the 0..255 gray ramp (entry i is i, i, i, opaque). */
    static boolean isGrayRamp(IndexColorModel icm) {
        if (icm.getMapSize() != 256) {
            return false;
        }
        for (int i = 0; i < 256; i++) {
            if (icm.getRGB(i) != (0xff000000 | i * 0x010101)) {
                return false;
            }
        }
        return true;
    }

    /** Whether a palette is opaque black then white, the TYPE_BYTE_BINARY default. */
    static boolean isBlackWhite(IndexColorModel icm) {
        return icm.getMapSize() == 2 && icm.getRGB(0) == 0xff000000 && icm.getRGB(1) == 0xffffffff;
    }

    /** A palette as an IndexColorModel: entries 0xAARRGGBB, alpha kept when any entry is not opaque. */
    static IndexColorModel palette(int bits, int[] argb) {
        int n = argb.length;
        byte[] r = new byte[n];
        byte[] g = new byte[n];
        byte[] b = new byte[n];
        byte[] a = new byte[n];
        boolean alpha = false;
        for (int i = 0; i < n; i++) {
            r[i] = (byte) (argb[i] >> 16);
            g[i] = (byte) (argb[i] >> 8);
            b[i] = (byte) argb[i];
            a[i] = (byte) (argb[i] >>> 24);
            alpha |= argb[i] >>> 24 != 0xff;
        }
        return alpha ? new IndexColorModel(bits, n, r, g, b, a) : new IndexColorModel(bits, n, r, g, b);
    }

    /** An image of a palette's pixels: BYTE_BINARY for up to 4 bits a pixel, else BYTE_INDEXED. */
    static BufferedImage indexed(int w, int h, int bits, IndexColorModel icm) {
        return new BufferedImage(w, h, bits <= 4 ? BufferedImage.TYPE_BYTE_BINARY : BufferedImage.TYPE_BYTE_INDEXED,
                                 icm);
    }
}
