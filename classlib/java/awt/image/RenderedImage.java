package java.awt.image;

import java.awt.Rectangle;
import java.util.Vector;

/** An image made of rasters in tiles. */
public interface RenderedImage {
    Vector<RenderedImage> getSources();

    Object getProperty(String name);

    String[] getPropertyNames();

    ColorModel getColorModel();

    SampleModel getSampleModel();

    int getWidth();

    int getHeight();

    int getMinX();

    int getMinY();

    int getNumXTiles();

    int getNumYTiles();

    int getMinTileX();

    int getMinTileY();

    int getTileWidth();

    int getTileHeight();

    int getTileGridXOffset();

    int getTileGridYOffset();

    Raster getTile(int tileX, int tileY);

    Raster getData();

    Raster getData(Rectangle rect);

    WritableRaster copyData(WritableRaster raster);
}
