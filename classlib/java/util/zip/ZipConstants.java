package java.util.zip;

/**
 * The record signatures, header sizes and field offsets of the zip format's local file header (LOC),
 * data descriptor (EXT), central directory header (CEN) and end of central directory record (END).
 * Offsets are from the start of their record; every field is little-endian.
 */
interface ZipConstants {
    long LOCSIG = 0x04034b50L;   // "PK\003\004"
    long EXTSIG = 0x08074b50L;   // "PK\007\008"
    long CENSIG = 0x02014b50L;   // "PK\001\002"
    long ENDSIG = 0x06054b50L;   // "PK\005\006"

    int LOCHDR = 30;
    int EXTHDR = 16;
    int CENHDR = 46;
    int ENDHDR = 22;

    int LOCVER = 4;    // version needed to extract
    int LOCFLG = 6;    // general purpose bit flag
    int LOCHOW = 8;    // compression method
    int LOCTIM = 10;   // modification time
    int LOCCRC = 14;   // crc of the uncompressed data
    int LOCSIZ = 18;   // compressed size
    int LOCLEN = 22;   // uncompressed size
    int LOCNAM = 26;   // file name length
    int LOCEXT = 28;   // extra field length

    int EXTCRC = 4;
    int EXTSIZ = 8;
    int EXTLEN = 12;

    int CENVEM = 4;    // version made by
    int CENVER = 6;    // version needed to extract
    int CENFLG = 8;    // general purpose bit flag
    int CENHOW = 10;   // compression method
    int CENTIM = 12;   // modification time
    int CENCRC = 16;   // crc of the uncompressed data
    int CENSIZ = 20;   // compressed size
    int CENLEN = 24;   // uncompressed size
    int CENNAM = 28;   // file name length
    int CENEXT = 30;   // extra field length
    int CENCOM = 32;   // comment length
    int CENDSK = 34;   // disk number start
    int CENATT = 36;   // internal file attributes
    int CENATX = 38;   // external file attributes
    int CENOFF = 42;   // offset of the local header

    int ENDSUB = 8;    // entries on this disk
    int ENDTOT = 10;   // entries in all
    int ENDSIZ = 12;   // central directory size
    int ENDOFF = 16;   // central directory offset
    int ENDCOM = 20;   // comment length
}
