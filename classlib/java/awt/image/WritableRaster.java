package java.awt.image;

import java.awt.Point;
import java.awt.Rectangle;

/** A raster whose pixels can be written. */
public class WritableRaster extends Raster {
    protected WritableRaster(SampleModel sampleModel, Point origin) {
        super(sampleModel, origin);
    }

    protected WritableRaster(SampleModel sampleModel, DataBuffer dataBuffer, Point origin) {
        super(sampleModel, dataBuffer, origin);
    }

    protected WritableRaster(SampleModel sampleModel, DataBuffer dataBuffer, Rectangle aRegion,
                             Point sampleModelTranslate, WritableRaster parent) {
        super(sampleModel, dataBuffer, aRegion, sampleModelTranslate, parent);
    }

    public WritableRaster getWritableParent() {
        return (WritableRaster) parent;
    }

    public WritableRaster createWritableTranslatedChild(int childMinX, int childMinY) {
        return createWritableChild(minX, minY, width, height, childMinX, childMinY, null);
    }

    public WritableRaster createWritableChild(int parentX, int parentY, int w, int h, int childMinX,
                                              int childMinY, int[] bandList) {
        checkChild(parentX, parentY, w, h, true);
        SampleModel model = bandList == null ? sampleModel : sampleModel.createSubsetSampleModel(bandList);
        int dx = childMinX - parentX;
        int dy = childMinY - parentY;
        return new WritableRaster(model, dataBuffer, new Rectangle(childMinX, childMinY, w, h),
                                  new Point(sampleModelTranslateX + dx, sampleModelTranslateY + dy), this);
    }

    public void setDataElements(int x, int y, Object inData) {
        sampleModel.setDataElements(modelX(x), modelY(y), inData, dataBuffer);
    }

    public void setDataElements(int x, int y, Raster inRaster) {
        int dstOffX = x + inRaster.getMinX();
        int dstOffY = y + inRaster.getMinY();
        int w = inRaster.getWidth();
        int h = inRaster.getHeight();
        if (dstOffX < minX || dstOffY < minY || dstOffX + w > minX + width || dstOffY + h > minY + height) {
            throw new ArrayIndexOutOfBoundsException("Coordinate out of bounds!");
        }
        Object row = null;
        for (int j = 0; j < h; j++) {
            row = inRaster.getDataElements(inRaster.getMinX(), inRaster.getMinY() + j, w, 1, row);
            setDataElements(dstOffX, dstOffY + j, w, 1, row);
        }
    }

    public void setDataElements(int x, int y, int w, int h, Object inData) {
        checkArea(x, y, w, h);
        sampleModel.setDataElements(x - sampleModelTranslateX, y - sampleModelTranslateY, w, h, inData,
                                    dataBuffer);
    }

    public void setRect(Raster srcRaster) {
        setRect(0, 0, srcRaster);
    }

    public void setRect(int dx, int dy, Raster srcRaster) {
        int w = srcRaster.getWidth();
        int h = srcRaster.getHeight();
        int srcOffX = srcRaster.getMinX();
        int srcOffY = srcRaster.getMinY();
        int dstOffX = dx + srcOffX;
        int dstOffY = dy + srcOffY;
        if (dstOffX < minX) {
            int skip = minX - dstOffX;
            w -= skip;
            srcOffX += skip;
            dstOffX = minX;
        }
        if (dstOffY < minY) {
            int skip = minY - dstOffY;
            h -= skip;
            srcOffY += skip;
            dstOffY = minY;
        }
        if (dstOffX + w > minX + width) {
            w = minX + width - dstOffX;
        }
        if (dstOffY + h > minY + height) {
            h = minY + height - dstOffY;
        }
        if (w <= 0 || h <= 0) {
            return;
        }
        switch (srcRaster.getSampleModel().getDataType()) {
        case DataBuffer.TYPE_FLOAT:
        case DataBuffer.TYPE_DOUBLE: {
            double[] row = null;
            for (int j = 0; j < h; j++) {
                row = srcRaster.getPixels(srcOffX, srcOffY + j, w, 1, row);
                setPixels(dstOffX, dstOffY + j, w, 1, row);
            }
            break;
        }
        default: {
            int[] row = null;
            for (int j = 0; j < h; j++) {
                row = srcRaster.getPixels(srcOffX, srcOffY + j, w, 1, row);
                setPixels(dstOffX, dstOffY + j, w, 1, row);
            }
            break;
        }
        }
    }

    public void setPixel(int x, int y, int[] iArray) {
        sampleModel.setPixel(modelX(x), modelY(y), iArray, dataBuffer);
    }

    public void setPixel(int x, int y, float[] fArray) {
        sampleModel.setPixel(modelX(x), modelY(y), fArray, dataBuffer);
    }

    public void setPixel(int x, int y, double[] dArray) {
        sampleModel.setPixel(modelX(x), modelY(y), dArray, dataBuffer);
    }

    public void setPixels(int x, int y, int w, int h, int[] iArray) {
        checkArea(x, y, w, h);
        sampleModel.setPixels(x - sampleModelTranslateX, y - sampleModelTranslateY, w, h, iArray, dataBuffer);
    }

    public void setPixels(int x, int y, int w, int h, float[] fArray) {
        checkArea(x, y, w, h);
        sampleModel.setPixels(x - sampleModelTranslateX, y - sampleModelTranslateY, w, h, fArray, dataBuffer);
    }

    public void setPixels(int x, int y, int w, int h, double[] dArray) {
        checkArea(x, y, w, h);
        sampleModel.setPixels(x - sampleModelTranslateX, y - sampleModelTranslateY, w, h, dArray, dataBuffer);
    }

    public void setSample(int x, int y, int b, int s) {
        sampleModel.setSample(modelX(x), modelY(y), b, s, dataBuffer);
    }

    public void setSample(int x, int y, int b, float s) {
        sampleModel.setSample(modelX(x), modelY(y), b, s, dataBuffer);
    }

    public void setSample(int x, int y, int b, double s) {
        sampleModel.setSample(modelX(x), modelY(y), b, s, dataBuffer);
    }

    public void setSamples(int x, int y, int w, int h, int b, int[] iArray) {
        checkArea(x, y, w, h);
        sampleModel.setSamples(x - sampleModelTranslateX, y - sampleModelTranslateY, w, h, b, iArray, dataBuffer);
    }

    public void setSamples(int x, int y, int w, int h, int b, float[] fArray) {
        checkArea(x, y, w, h);
        sampleModel.setSamples(x - sampleModelTranslateX, y - sampleModelTranslateY, w, h, b, fArray, dataBuffer);
    }

    public void setSamples(int x, int y, int w, int h, int b, double[] dArray) {
        checkArea(x, y, w, h);
        sampleModel.setSamples(x - sampleModelTranslateX, y - sampleModelTranslateY, w, h, b, dArray, dataBuffer);
    }
}
