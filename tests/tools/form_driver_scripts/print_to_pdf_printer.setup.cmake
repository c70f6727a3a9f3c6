# Nothing to prepare beyond the starter database: the file report shows the PDF files the run writes.
