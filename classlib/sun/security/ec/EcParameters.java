package sun.security.ec;

import java.io.IOException;
import java.security.AlgorithmParametersSpi;
import java.security.spec.AlgorithmParameterSpec;
import java.security.spec.ECGenParameterSpec;
import java.security.spec.ECParameterSpec;
import java.security.spec.InvalidParameterSpecException;
import sun.security.util.Der;

/** "EC" algorithm parameters: a named curve, encoded as its object identifier. */
public final class EcParameters extends AlgorithmParametersSpi {
    private NamedCurve curve;

    protected void engineInit(AlgorithmParameterSpec paramSpec) throws InvalidParameterSpecException {
        if (paramSpec == null) {
            throw new InvalidParameterSpecException("paramSpec must not be null");
        }
        NamedCurve c = null;
        if (paramSpec instanceof ECGenParameterSpec) {
            c = NamedCurve.byName(((ECGenParameterSpec) paramSpec).getName());
        } else if (paramSpec instanceof ECParameterSpec) {
            c = NamedCurve.of((ECParameterSpec) paramSpec);
        } else {
            throw new InvalidParameterSpecException("Only ECParameterSpec and ECGenParameterSpec supported");
        }
        if (c == null) {
            throw new InvalidParameterSpecException("Not a supported curve: " + paramSpec);
        }
        curve = c;
    }

    protected void engineInit(byte[] params) throws IOException {
        curve = NamedCurve.decode(Der.parse(params));
    }

    protected void engineInit(byte[] params, String format) throws IOException {
        engineInit(params);
    }

    protected <T extends AlgorithmParameterSpec> T engineGetParameterSpec(Class<T> spec)
            throws InvalidParameterSpecException {
        if (spec.isAssignableFrom(ECParameterSpec.class)) {
            return spec.cast(curve);
        } else if (spec.isAssignableFrom(ECGenParameterSpec.class)) {
            return spec.cast(new ECGenParameterSpec(curve.oid));
        }
        throw new InvalidParameterSpecException("Only ECParameterSpec and ECGenParameterSpec supported");
    }

    protected byte[] engineGetEncoded() {
        return curve.encoded();
    }

    protected byte[] engineGetEncoded(String format) {
        return engineGetEncoded();
    }

    protected String engineToString() {
        return curve.toString();
    }
}
