package javax.xml.transform;

import java.util.Properties;

/** A compiled transformation that makes transformers. */
public interface Templates {
    Transformer newTransformer() throws TransformerConfigurationException;
    Properties getOutputProperties();
}
