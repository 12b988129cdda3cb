package sun.nio.cs;

import java.nio.ByteBuffer;
import java.nio.charset.Charset;
import java.nio.charset.CharsetDecoder;
import java.nio.charset.CharsetEncoder;

/** A charset whose bytes are the code points 0 up to its highest: ISO-8859-1 (0xFF) and US-ASCII (0x7F). */
final class SingleByte extends Charset {
    private final int highest;

    SingleByte(String name, String[] aliases, int highest) {
        super(name, aliases);
        this.highest = highest;
    }

    public boolean contains(Charset cs) {
        return cs instanceof SingleByte && ((SingleByte) cs).highest <= highest;
    }

    public CharsetDecoder newDecoder() {
        return new CodePointDecoder(this, 1.0f, 1.0f) {
            int next(ByteBuffer in) {
                int b = in.get() & 0xFF;
                return b <= highest ? b : -1;
            }
        };
    }

    public CharsetEncoder newEncoder() {
        return new CodePointEncoder(this, 1.0f, 1.0f, new byte[] {(byte) '?'}) {
            int size(int cp) {
                return cp <= highest ? 1 : -1;
            }

            void put(int cp, ByteBuffer out) {
                out.put((byte) cp);
            }
        };
    }
}
