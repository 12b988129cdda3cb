package sun.security.crypto;

/**
 * A block cipher with an expanded key: the transform of one block either way. The mode engine
 * (BlockModeCipher) drives it; in and out may be the same block.
 */
abstract class BlockCrypt {
    final int blockSize;

    BlockCrypt(int blockSize) {
        this.blockSize = blockSize;
    }

    /** Encrypts the block at in[inOff] into out[outOff] (the two may overlap exactly). */
    abstract void encryptBlock(byte[] in, int inOff, byte[] out, int outOff);

    /** Decrypts the block at in[inOff] into out[outOff] (the two may overlap exactly). */
    abstract void decryptBlock(byte[] in, int inOff, byte[] out, int outOff);
}
