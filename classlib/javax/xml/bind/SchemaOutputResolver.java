package javax.xml.bind;

import java.io.IOException;
import javax.xml.transform.Result;

/** Says where each generated schema document goes. */
public abstract class SchemaOutputResolver {
    public abstract Result createOutput(String namespaceUri, String suggestedFileName) throws IOException;
}
